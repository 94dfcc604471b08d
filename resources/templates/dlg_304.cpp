// Dialog 304 "概算工事費", the comparison table, and its menu 305.
#include "platform/gui/controls.h"
#include "platform/gui/dialog_template.h"
#include "ui/core/comparison_columns.h"
#include "ui/hikaku_ids.h"

using namespace platform::gui;
using namespace hikaku;

MAVO_MENU_TEMPLATE(kMenuId) {
    auto file = m.Popup("概算工事費(&G)");
    file.Item(kCmdPrint, "印刷(&P)...").Separator().Item(kCmdExit, "終了(&X)");

    auto settings = m.Popup("設定(&E)");
    settings.Item(kCmdJouken, "条件(&J)...");
    auto tanka = settings.Popup("単価(&T)...");
    tanka.Item(kCmdTankaKirikae, "単価切換").Item(kCmdTankaHensyu, "単価編集");
    auto buga = settings.Popup("歩掛・補正係数(&B)");
    auto steel = buga.Popup("鋼製杭(&K)");
    auto mlit = steel.Popup("国土交通省(&K)");
    mlit.Item(kCmdBoringBuga, "大口径ボーリングマシン工 H20(&B)...")
        .Item(kCmdDownBuga, "ダウンザホールハンマ工 H20(&D)...");
    steel.Item(kCmdBHBuga, "大口径ボーリング協会 BH工 H20(&D)...")
        .Item(kCmdMDownBuga, "日本建設機械化協会 ダウンザホールハンマ工 H20(&M)...")
        .Item(kCmdNejiJikan, "ねじ継手施工時間(&N)");
    auto rc = buga.Popup("鉄筋コンクリート杭(&T)");
    rc.Item(kCmdSinsoBuga, "国土交通省 深礎工 H20(&C)").Item(kCmdBHBuga2, "大口径ボーリング協会 BH工 H20(&B)...");
    settings.Separator();

    auto options = m.Popup("オプション(&O)");
    auto sort = options.Popup("並べ替え(&S)");
    sort.Item(kCmdSortFirst, "構造計算結果順(&A)")
        .Item(kCmdSortFirst + 1, "杭1本当りの金額(昇順)(&B)")
        .Item(kCmdSortFirst + 2, "杭1本当りの金額(降順)(&C)")
        .Item(kCmdSortFirst + 3, "単位幅当りの金額(昇順)(&D)")
        .Item(kCmdSortFirst + 4, "単位幅当りの金額(降順)(&E)");
    auto targets = options.Popup("印刷対象(&D)");
    targets.Item(kCmdPrintAllOn, "すべてON(&N)")
        .Item(kCmdPrintAllOff, "すべてOFF(&F)")
        .Separator()
        .Item(kCmdPrintByStrength, "強度別(&J)...")
        .Item(kCmdPrintByRows, "行範囲(&R)...");

    auto help = m.Popup("ヘルプ(&H)");
    help.Item(kCmdHelpContents, "目次(&C)").Separator().Item(kCmdAbout, "バージョン情報(&V)...");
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

MAVO_DIALOG_TEMPLATE(kTemplateId) {
    b.Caption("概算工事費");
    b.Menu(kMenuId);
    auto& head = b.Row();
    auto& view = head.GroupRow("表示");
    view.Radio(kViewAllId, "全表示(&A)", kGroupStart);
    view.Radio(kViewTargetsId, "印刷対象行のみ(&W)");
    head.Stretch();
    head.Label(kTankaLabelId, "現在選択中の単価 ： ", 36);
    b.Static(kKindTextId, "");
    StoreComparisonGrid(b.Grid(kGridId, 16, 0));
    auto& buttons = b.Row();
    buttons.Button(kUtiwakeButtonId, "内訳(&I)...");
    buttons.Button(kJoukenButtonId, "条件(&J)...");
    buttons.Button(kNarabekaeButtonId, "並べ替え(&S)...");
    buttons.Button(kInsatuTaisyouButtonId, "印刷対象\n選択(&R)...");
    buttons.Button(kPrintButtonId, "印刷(&P)...");
    buttons.Button(kWordButtonId, "Word出力(&W)");
    buttons.Button(kCopyButtonId, "表をコピー(&C)");
    buttons.Stretch();
    buttons.Button(1, "概算工事費終了", true);
}
