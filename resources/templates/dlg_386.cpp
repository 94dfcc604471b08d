// Dialog 386: the association DTH productivity editor (pages 374, 376).
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_ids::mdown;

// Hands the shared Frame helper the window title and one pair of button id and caption for each of
// the two pages.
MAVO_DIALOG_TEMPLATE(frame::kTemplate) {
    buga_templates::Frame(b, "歩掛(鋼製杭 日本建設機械化協会 ダウンザホールハンマ工 H20<概算>)",
                          {{frame::kSekou1Button, "施工歩掛1(&A)"}, {frame::kSekou2Button, "施工歩掛2(&B)"}});
}
