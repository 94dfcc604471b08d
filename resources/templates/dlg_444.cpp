// Dialog 444 "作業条件による補正係数": a picture of the working-condition
// factors of the BH method.
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "resources/templates/buga_templates.h"

namespace {

QPixmap FactorPicture() {
    QPixmap pm(706, 409);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPixelSize(13);
    p.setFont(f);
    p.drawText(QRect(0, 6, 706, 22), Qt::AlignCenter, "作業条件による補正係数");
    const int left = 10, top = 34, rowH = 46;
    const int cols[] = {left, 130, 220, 290, 360, 430, 500, 570, 696};
    const char* head[] = {"作業条件", "-0.30", "-0.20", "-0.10", "-0.05", "0", "+0.05", "備考"};
    // The working conditions and the steps of their ratings.
    const char* rows[4][8] = {
        {"f1 作業の難易\n(現場の広さ)", "", "", "", "", "", "", ""},
        {"f2 足場の影響", "", "", "", "", "", "", ""},
        {"f3 1現場当りの杭本数", "", "", "", "", "", "", "10本未満 / 10～20本\n/ 20本超"},
        {"f4 空頭", "", "", "", "", "", "", "3.2m ～ 9.0m以上"},
    };
    for (int c = 0; c < 8; ++c)
        p.drawText(QRect(cols[c], top, cols[c + 1] - cols[c], 24), Qt::AlignCenter, head[c]);
    for (int r = 0; r <= 5; ++r) p.drawLine(left, top + (r == 0 ? 0 : 24 + (r - 1) * rowH), 696,
                                            top + (r == 0 ? 0 : 24 + (r - 1) * rowH));
    for (int c : cols) p.drawLine(c, top, c, top + 24 + 4 * rowH);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c)
            p.drawText(QRect(cols[c] + 2, top + 24 + r * rowH, cols[c + 1] - cols[c] - 4, rowH), Qt::AlignCenter,
                       rows[r][c]);
    const int y = top + 24 + 4 * rowH + 16;
    p.drawText(QRect(left, y, 686, 20), Qt::AlignLeft, "※ 営業線に近接する作業は別途考慮する。");
    p.drawText(QRect(left, y + 30, 686, 24), Qt::AlignCenter, "F = 1.0 + ( f1 + f2 + f3 + f4 )");
    return pm;
}

}  // namespace

MAVO_DIALOG_TEMPLATE(444) {
    b.Caption("作業条件による補正係数");
    auto* picture = qobject_cast<QLabel*>(b.Picture(IDC_STATIC, 706, 409));
    if (picture) picture->setPixmap(FactorPicture());
    auto& row = b.Row();
    row.Stretch();
    row.Button(IDOK, "閉じる", true);
}
