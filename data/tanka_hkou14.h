// Prices per tonne of H-section steel by exact section size, plus an extra per
// steel grade (400, 490, 520, 570). A size row whose H, B, t1 and t2 are all
// -1 is empty.
#pragma once

#include <cstdint>
#include <string>

#include "data/tanka_common.h"

class CNVTankaHKou14 : public CNVTankaLeaf<CNVTankaHKou14> {
public:
    static constexpr int kRecordSize = 1416;
    static constexpr const char* kFileName = "HKou14.tnk";
    static constexpr int kRowCount = 50;
    static constexpr int kGradeCount = 4;

    explicit CNVTankaHKou14(BOOL write, const std::string& folder = TankaFolder());
    ~CNVTankaHKou14() override;

    // The built-in rows and extras (all fifty rows and four extras).
    void SetDefaults() override;

    // Keeps the query and returns CalcTanka.
    int GetTanka(int grade, int H, int B, double t1, double t2);
    // Price per tonne of the kept query: the size row's price plus the grade
    // extra; the no-data marker when the size or grade is not in the table or
    // either part is the marker.
    int CalcTanka();
    // The first row with H and B equal and t1 and t2 equal to the query's cut
    // down to 0.1 mm; the no-index marker when no row matches.
    int FindSize(int H, int B, double t1, double t2) const;
    // 400 -> 0, 490 -> 1, 520 -> 2, 570 -> 3, else the no-index marker.
    int GetGradeIndex(int grade) const;
    // The grade of extra 0-3 (400, 490, 520, 570); 0 otherwise.
    static int GetGrade(int index);

    // The last query (working members, never stored).
    int m_nGrade = 0;
    int m_nH = 0;
    int m_nB = 0;
    double m_dT1 = 0.0;
    double m_dT2 = 0.0;

    std::int32_t m_nPrice[kRowCount];         // 0: "単価", yen per t
    std::int32_t m_nSizeH[kRowCount];         // 200: H, mm
    std::int32_t m_nSizeB[kRowCount];         // 400: B, mm
    double m_dSizeT1[kRowCount];              // 600: t1 (web), mm
    double m_dSizeT2[kRowCount];              // 1000: t2 (flange), mm
    std::int32_t m_nGradeExtra[kGradeCount];  // 1400: "規格エキストラ", yen per t
    static_assert(sizeof m_nPrice + sizeof m_nSizeH + sizeof m_nSizeB + sizeof m_dSizeT1 + sizeof m_dSizeT2 +
                      sizeof m_nGradeExtra ==
                  kRecordSize);

protected:
    void Layout(platform::RecordIO& io) override;
};
