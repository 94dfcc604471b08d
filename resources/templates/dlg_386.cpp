// Dialog 386: the association DTH productivity editor (pages 374, 376).
#include "resources/templates/buga_templates.h"

MAVO_DIALOG_TEMPLATE(386) {
    buga_templates::Frame(b, "歩掛(鋼製杭 日本建設機械化協会 ダウンザホールハンマ工 H20<概算>)",
                          {{1605, "施工歩掛1(&A)"}, {1606, "施工歩掛2(&B)"}});
}
