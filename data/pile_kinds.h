// The five pile kinds of the host's pile array (CNVPileDataArray::m_nPileKind)
// and of the productivity tables' rows and columns by pile kind.
#pragma once

inline constexpr int kPileSinglePipe = 0;
inline constexpr int kPileHSection = 1;
inline constexpr int kPilePipeWithH = 2;  // steel pipe with an H-section inside
inline constexpr int kPileDoublePipe = 3;
inline constexpr int kPileRcShaft = 4;  // reinforced-concrete shaft

// One of the five kinds.
constexpr bool IsPileKind(int kind) { return kind >= kPileSinglePipe && kind <= kPileRcShaft; }
// A steel pile: any kind but the reinforced-concrete shaft.
constexpr bool IsSteelPileKind(int kind) { return kind >= kPileSinglePipe && kind <= kPileDoublePipe; }
// The outer (or only) member is a steel pipe.
constexpr bool IsPipePileKind(int kind) {
    return kind == kPileSinglePipe || kind == kPilePipeWithH || kind == kPileDoublePipe;
}
// A pipe with a second member inside (an H-section or an inner pipe).
constexpr bool IsTwoMemberPileKind(int kind) { return kind == kPilePipeWithH || kind == kPileDoublePipe; }
