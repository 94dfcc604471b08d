// Dialog 304 "概算工事費", the comparison table, and its menu 305.
#include "platform/gui/controls.h"
#include "platform/gui/dialog_template.h"
#include "ui/core/comparison_columns.h"

using namespace platform::gui;

MAVO_MENU_TEMPLATE(305) {
    auto file = m.Popup("概算工事費(&G)");
    file.Item(33000, "印刷(&P)...").Separator().Item(32999, "終了(&X)");

    auto settings = m.Popup("設定(&E)");
    settings.Item(33001, "条件(&J)...");
    auto tanka = settings.Popup("単価(&T)...");
    tanka.Item(33061, "単価切換").Item(33003, "単価編集");
    auto buga = settings.Popup("歩掛・補正係数(&B)");
    auto steel = buga.Popup("鋼製杭(&K)");
    auto mlit = steel.Popup("国土交通省(&K)");
    mlit.Item(33028, "大口径ボーリングマシン工 H20(&B)...").Item(33033, "ダウンザホールハンマ工 H20(&D)...");
    steel.Item(33059, "大口径ボーリング協会 BH工 H20(&D)...")
        .Item(33049, "日本建設機械化協会 ダウンザホールハンマ工 H20(&M)...")
        .Item(33060, "ねじ継手施工時間(&N)");
    auto rc = buga.Popup("鉄筋コンクリート杭(&T)");
    rc.Item(33058, "国土交通省 深礎工 H20(&C)").Item(33054, "大口径ボーリング協会 BH工 H20(&B)...");
    settings.Separator();

    auto options = m.Popup("オプション(&O)");
    auto sort = options.Popup("並べ替え(&S)");
    sort.Item(33006, "構造計算結果順(&A)")
        .Item(33007, "杭1本当りの金額(昇順)(&B)")
        .Item(33008, "杭1本当りの金額(降順)(&C)")
        .Item(33009, "単位幅当りの金額(昇順)(&D)")
        .Item(33010, "単位幅当りの金額(降順)(&E)");
    auto targets = options.Popup("印刷対象(&D)");
    targets.Item(33017, "すべてON(&N)")
        .Item(33019, "すべてOFF(&F)")
        .Separator()
        .Item(33015, "強度別(&J)...")
        .Item(33016, "行範囲(&R)...");

    auto help = m.Popup("ヘルプ(&H)");
    help.Item(57670, "目次(&C)").Separator().Item(33025, "バージョン情報(&V)...");
}

namespace {

// The stored state of the table: the headers, widths (characters) and cell
// types (texts left, numbers right) of the column table, everything locked.
void StoreComparisonGrid(GridWidget* widget) {
    CSpreadSheet grid;
    grid.Attach(widget);
    std::vector<std::string> headers;
    for (const ComparisonColumnSpec& spec : kComparisonColumnTable) headers.push_back(spec.header);
    grid.SetColHeaders(headers);
    grid.SetColWidth(0, kComparisonRowNumberWidth);
    long c = 0;
    for (const ComparisonColumnSpec& spec : kComparisonColumnTable) {
        grid.SetColWidth(++c, spec.width);
        grid.SetColType(c, spec.cell == ComparisonCellType::Number
                               ? CellType::NumberType(0, -99999999999.0, 99999999999.0)
                               : CellType::StaticText());
        grid.SetColLock(c, TRUE);
    }
    grid.SetRowHeight(0, 30.0);  // two-line headers
    grid.SetOperationMode(2);
    grid.SetScrollBars(3);
    grid.SetVisibleRows(15);
    grid.Detach();
}

}  // namespace

MAVO_DIALOG_TEMPLATE(304) {
    b.Caption("概算工事費");
    b.Menu(305);
    auto& head = b.Row();
    auto& view = head.GroupRow("表示");
    view.Radio(1608, "全表示(&A)", kGroupStart);
    view.Radio(1609, "印刷対象行のみ(&W)");
    head.Stretch();
    head.Label(1733, "現在選択中の単価 ： ", 36);
    b.Static(1632, "");
    StoreComparisonGrid(b.Grid(1611, 16, 0));
    auto& buttons = b.Row();
    buttons.Button(1621, "内訳(&I)...");
    buttons.Button(1639, "条件(&J)...");
    buttons.Button(1641, "並べ替え(&S)...");
    buttons.Button(1643, "印刷対象\n選択(&R)...");
    buttons.Button(1637, "印刷(&P)...");
    buttons.Button(1711, "Word出力(&W)");
    buttons.Button(1652, "表をコピー(&C)");
    buttons.Stretch();
    buttons.Button(1, "概算工事費終了", true);
}
