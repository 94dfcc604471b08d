// Dialog 441: the MLIT DTH productivity editor (pages 366, 369).
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_ids::down;

MAVO_DIALOG_TEMPLATE(frame::kTemplate) {
    buga_templates::Frame(b, "歩掛（鋼製杭 国土交通省ダウンザホールハンマ工 H20<概算>)",
                          {{frame::kSekou1Button, "施工歩掛1(&A)"}, {frame::kSekou2Button, "施工歩掛2(&B)"}});
}
