// Dialog 333: the boring-machine productivity editor (frame of pages 320-323).
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_ids::mboring;

// Hands the shared Frame helper the window title and four pairs of button id and caption; the
// pairs stand in the order of pages 320 to 323.
MAVO_DIALOG_TEMPLATE(frame::kTemplate) {
    buga_templates::Frame(b, "歩掛(鋼製杭 国土交通省大口径ボーリングマシン工 H20<概算>)",
                          {{frame::kSekou1Button, "施工歩掛1(&A)"},
                           {frame::kSekou2Button, "施工歩掛2(&B)"},
                           {frame::kNakazumeButton, "中詰材歩掛(&C)"},
                           {frame::kSyoumouButton, "消耗費歩掛(&D)"}});
}
