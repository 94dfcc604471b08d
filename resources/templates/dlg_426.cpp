// Dialog 426: the deep-foundation productivity editor (pages 428, 429, 430,
// 332, 325).
#include "resources/templates/buga_templates.h"

MAVO_DIALOG_TEMPLATE(426) {
    buga_templates::Frame(b, "歩掛(鉄筋コンクリート杭 国土交通省深礎工 H20<概算>)",
                          {{1605, "掘削土留1(&A)"}, {1606, "掘削土留2(&B)"}, {1607, "掘削土留3(&C)"},
                           {1610, "グラウト工(&F)"}, {1600, "組立解体(&G)"}});
}
