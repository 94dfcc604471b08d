// Dialog 333: the boring-machine productivity editor (frame of pages 320-323).
#include "resources/templates/buga_templates.h"

MAVO_DIALOG_TEMPLATE(333) {
    buga_templates::Frame(b, "歩掛(鋼製杭 国土交通省大口径ボーリングマシン工 H20<概算>)",
                          {{1696, "施工歩掛1(&A)"}, {1697, "施工歩掛2(&B)"}, {1698, "中詰材歩掛(&C)"},
                           {1699, "消耗費歩掛(&D)"}});
}
