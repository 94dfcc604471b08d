// Dialog 444 "作業条件による補正係数": a picture of the working-condition
// factors of the BH method.
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_ids::bh;

namespace {

// The factor table: each working condition rated in the steps of the
// columns; "―" where a step does not apply to the condition.
struct FactorRow {
    const char* condition;
    // Must stay in the order of the headings drawn by FactorPicture, which pairs texts and columns
    // by position alone.
    const char* steps[6];  // -0.30, -0.20, -0.10, -0.05, 0, +0.05
    const char* remark;
};

// The count of four is repeated in the row loops and the table height of FactorPicture; a fifth
// condition needs those changed too, and the formula text.
const FactorRow kFactorRows[4] = {
    {"f1 作業の難易\n(現場の広さ)",
     {"著しく狭い", "狭い", "やや狭い", "―", "普通", "広い"},
     "作業ヤードの\n広さによる"},
    {"f2 足場の影響", {"著しく大きい", "大きい", "やや大きい", "小さい", "なし", "―"}, "仮設足場上の\n作業"},
    {"f3 1現場当りの\n杭本数", {"―", "―", "―", "10本未満", "10～20本", "20本超"}, "1現場の\n施工本数"},
    {"f4 空頭",
     {"3.2m以上\n4.5m未満", "4.5m以上\n6.0m未満", "6.0m以上\n7.5m未満", "7.5m以上\n9.0m未満", "9.0m以上", "―"},
     "空頭制限の\nある場合"},
};

// Paints the whole table into a pixmap of fixed size. The template reserves the same 706 by 409
// for the picture, so the two sizes must change together.
QPixmap FactorPicture() {
    QPixmap pm(706, 409);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::black);
    QFont f = p.font();
    // Pixel sizes, not points, keep the text in proportion to the fixed boxes whatever the screen
    // resolution.
    f.setPixelSize(12);
    p.setFont(f);
    QFont title = f;
    title.setPixelSize(15);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 6, 706, 24), Qt::AlignCenter, "作業条件による補正係数");
    p.setFont(f);
    const int left = 8, top = 38, headH = 26, rowH = 58;
    // Column edges: the condition, the six steps, the remarks.
    const int cols[] = {left, 128, 211, 294, 377, 460, 543, 610, 698};
    // Eight headings fill the gaps between nine column edges: heading c lies between edges c and c
    // + 1.
    const char* head[] = {"作業条件", "-0.30", "-0.20", "-0.10", "-0.05", "0", "+0.05", "備考"};
    // 38 + 26 + 4 * 58 = 296.
    const int bottom = top + headH + 4 * rowH;
    p.fillRect(QRect(left, top, cols[8] - left, headH), QColor(224, 224, 224));
    for (int c = 0; c < 8; ++c) p.drawText(QRect(cols[c], top, cols[c + 1] - cols[c], headH), Qt::AlignCenter, head[c]);
    for (int r = 0; r <= 4; ++r) {
        const int y = r == 0 ? top : top + headH + (r - 1) * rowH;
        p.drawLine(left, y, cols[8], y);
    }
    p.drawLine(left, bottom, cols[8], bottom);
    for (int c : cols) p.drawLine(c, top, c, bottom);
    const int flags = int(Qt::AlignCenter | Qt::TextWordWrap);
    for (int r = 0; r < 4; ++r) {
        const int y = top + headH + r * rowH;
        const FactorRow& row = kFactorRows[r];
        p.drawText(QRect(cols[0] + 3, y, cols[1] - cols[0] - 6, rowH), flags, row.condition);
        // Step c sits one column further right, past the condition: step 0 spans 128 to 211, under
        // -0.30.
        for (int c = 0; c < 6; ++c)
            p.drawText(QRect(cols[c + 1] + 2, y, cols[c + 2] - cols[c + 1] - 4, rowH), flags, row.steps[c]);
        p.drawText(QRect(cols[7] + 2, y, cols[8] - cols[7] - 4, rowH), flags, row.remark);
    }
    // Gives 310, so the note ends at 330 and the formula box, from 344 to 370, still fits the
    // height of 409.
    const int y = bottom + 14;
    p.drawText(QRect(left, y, 690, 20), Qt::AlignLeft, "※ 営業線に近接する作業は別途考慮する。");
    p.setFont(title);
    p.drawText(QRect(left, y + 34, 690, 26), Qt::AlignCenter, "F = 1.0 + ( f1 + f2 + f3 + f4 )");
    return pm;
}

}  // namespace

MAVO_DIALOG_TEMPLATE(hosei::kTemplate) {
    b.Caption("作業条件による補正係数");
    auto* picture = qobject_cast<QLabel*>(b.Picture(IDC_STATIC, 706, 409));
    // The cast gives null if the control is no QLabel; the dialog then opens without the picture.
    if (picture) picture->setPixmap(FactorPicture());
    auto& row = b.Row();
    row.Stretch();
    row.Button(IDOK, "閉じる", true);
}
