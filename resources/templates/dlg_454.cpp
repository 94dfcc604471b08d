// Dialog 454 "単価切換": the unit-price set folder manager.
#include "editors/tanka_ids.h"
#include "platform/gui/dialog_template.h"

using namespace platform::gui;
using namespace tanka_ids;

// Lays out a folder field above a list of sets, with the buttons for choosing, renaming, copying
// and deleting in a column beside it.
MAVO_DIALOG_TEMPLATE(kirikae::kTemplate) {
    b.Caption("単価切換");
    auto& top = b.Row();
    top.Text("参照先　：　");
    top.PlainEdit(kirikae::kFolderEdit, 40, true);
    auto& body = b.Row();
    body.List(kirikae::kList, 34, 12);
    auto& buttons = body.Column();
    // Ids 1 and 2 are the standard Windows values of IDOK and IDCANCEL.
    buttons.Button(1, "OK", true);
    buttons.Button(2, "ｷｬﾝｾﾙ");
    buttons.Space(12);
    buttons.Button(3, "名前の変更");
    buttons.Button(4, "コピー");
    buttons.Button(5, "削除");
    buttons.Stretch();
    b.Label(kirikae::kMissingLabel, "選択したデータ参照先には、必要なデータファイルがありません。");
}
