// Dialog 426: the deep-foundation productivity editor (pages 428, 429, 430,
// 332, 325).
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_ids::sinso;

// Hands the shared Frame helper the title and five button pairs. The buttons also take the
// mnemonics F and G, so the tables on pages 332 and 325 use H.
MAVO_DIALOG_TEMPLATE(frame::kTemplate) {
    buga_templates::Frame(b, "歩掛(鉄筋コンクリート杭 国土交通省深礎工 H20<概算>)",
                          {{frame::kKussaku1Button, "掘削土留1(&A)"},
                           {frame::kKussaku2Button, "掘削土留2(&B)"},
                           {frame::kKussaku3Button, "掘削土留3(&C)"},
                           {frame::kGrautButton, "グラウト工(&F)"},
                           {frame::kKumitateButton, "組立解体(&G)"}});
}
