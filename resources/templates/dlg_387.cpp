// Dialog 387: the BH productivity editor (frame of pages 378, 380, 382, 384).
#include "resources/templates/buga_templates.h"

MAVO_DIALOG_TEMPLATE(387) {
    buga_templates::Frame(b, "歩掛(鋼製杭/鉄筋コンクリート杭 大口径ボーリング協会BH工法 H20<概算>)",
                          {{1605, "施工歩掛1(&A)"}, {1606, "施工歩掛2(&B)"}, {1607, "中詰材歩掛(&C)"},
                           {1608, "消耗品歩掛(&D)"}});
}
