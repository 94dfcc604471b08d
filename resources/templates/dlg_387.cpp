// Dialog 387: the BH productivity editor (frame of pages 378, 380, 382, 384).
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_ids::bh;

// Hands the shared Frame helper the title and four button pairs. The buttons take the mnemonics A
// to D, and the pages shown inside start theirs at F.
MAVO_DIALOG_TEMPLATE(frame::kTemplate) {
    buga_templates::Frame(b, "歩掛(鋼製杭/鉄筋コンクリート杭 大口径ボーリング協会BH工法 H20<概算>)",
                          {{frame::kSekou1Button, "施工歩掛1(&A)"},
                           {frame::kSekou2Button, "施工歩掛2(&B)"},
                           {frame::kNakazumeButton, "中詰材歩掛(&C)"},
                           {frame::kSyoumouButton, "消耗品歩掛(&D)"}});
}
