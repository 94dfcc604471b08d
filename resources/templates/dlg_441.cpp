// Dialog 441: the MLIT DTH productivity editor (pages 366, 369).
#include "resources/templates/buga_templates.h"

MAVO_DIALOG_TEMPLATE(441) {
    buga_templates::Frame(b, "歩掛（鋼製杭 国土交通省ダウンザホールハンマ工 H20<概算>)",
                          {{1605, "施工歩掛1(&A)"}, {1606, "施工歩掛2(&B)"}});
}
