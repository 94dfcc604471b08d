/*
 * Manages the folders that each hold one set of price tables. m_Folders mirrors the rows of the
 * list, m_strSelected names the chosen set and m_strCurrent keeps the path of the set in use,
 * which the delete and rename commands refuse to touch. Every command changes the disk first, then
 * refills the list, and ends with UpdateControls, which derives the state of the buttons from
 * m_strSelected. SelectTankaFolder runs the dialog and carries the choice into the profile and the
 * document.
 */
#include "editors/tanka_kirikae_dlg.h"

#include <cstdio>

#include "data/data_file.h"
#include "data/tanka_directz14.h"
#include "data/tanka_hkou14.h"
#include "data/tanka_jinken14.h"
#include "data/tanka_kani14.h"
#include "data/tanka_kikaison14.h"
#include "data/tanka_koukan14.h"
#include "data/tanka_liner14.h"
#include "data/tanka_sakkou14.h"
#include "data/tanka_supply14.h"
#include "editors/tanka_ids.h"
#include "editors/tanka_ikkatsu_dlg.h"
#include "editors/tanka_set_folders.h"
#include "engine/money_work.h"
#include "platform/core/app.h"
#include "platform/gui/seams.h"
#include "platform/gui/widgets.h"
#include "ui/core/hikaku_controller.h"

using namespace tanka_ids::kirikae;

namespace {
constexpr int kRenameButton = 3;
constexpr int kCopyButton = 4;
constexpr int kDeleteButton = 5;

// The word protects a set wherever it stands in the name, not just at the start.
bool IsProtected(const std::string& name) { return name.find(kProtectedSetWord) != std::string::npos; }
}  // namespace

CNVTankaKirikaeDlg::CNVTankaKirikaeDlg(CWnd* parent) : CDialog(kTemplate, parent) {
    MapListClick(kList, [this](int item) { OnClickList2(item); });
    MapListKeyDown(kList, [this](int vk) { OnKeydownList2(vk); });
    MapCommand(kRenameButton, [this] { OnRename(); });
    MapCommand(kCopyButton, [this] { OnCopy(); });
    MapCommand(kDeleteButton, [this] { OnDelete(); });
}

// Must be called before DoModal, because OnInitDialog lists the folder found here. "/data/sets/a"
// gives the folder "/data/sets" and the selection "a"; "/a" gives the module's sets folder and
// "a".
void CNVTankaKirikaeDlg::SetTankaPath(const std::string& path) {
    m_strCurrent = path;
    const std::size_t slash = path.find_last_of('/');
    // A path without a folder (no set prepared yet) names no place on disk:
    // the manager works in the module's sets folder, never in "/".
    m_strFolder = slash == std::string::npos || slash == 0 ? TankaSetsFolder() : path.substr(0, slash);
    m_strSelected = slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CNVTankaKirikaeDlg::GetTankaPath() const { return PathOf(m_strSelected); }

void CNVTankaKirikaeDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kList, m_List);
    DDX_Control(pDX, kFolderEdit, m_Folder);
}

BOOL CNVTankaKirikaeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The folder is shown before the list is read; after that the order matters, since
    // FillTankaList needs both the column and m_Folders.
    m_Folder.SetWindowText(m_strFolder);
    InitTankaList();
    ReadTankaFolders();
    FillTankaList();
    UpdateControls();
    return TRUE;
}

void CNVTankaKirikaeDlg::InitTankaList() { m_List.InsertColumn(0, "単価データ一覧", -1); }

void CNVTankaKirikaeDlg::ReadTankaFolders() { m_Folders = tanka_sets::ListSetFolders(m_strFolder); }

// The new name goes to the end whatever its spelling, and its index is returned so that the caller
// can select the row.
int CNVTankaKirikaeDlg::AddTankaFolder(const std::string& name) {
    m_Folders.push_back(name);
    return int(m_Folders.size()) - 1;
}

// Rows are inserted in the order of m_Folders, so a row number is also an index into it; OnRename
// relies on this. If the selected name is not in the list, no row is highlighted and m_strSelected
// keeps its value.
void CNVTankaKirikaeDlg::FillTankaList() {
    m_List.DeleteAllItems();
    int found = -1;
    for (std::size_t i = 0; i < m_Folders.size(); ++i) {
        m_List.InsertItem(int(i), m_Folders[i], 0);
        // Only the first match counts, as found stays put once it is set.
        if (found < 0 && PathOf(m_Folders[i]) == PathOf(m_strSelected)) found = int(i);
    }
    if (found >= 0) {
        m_strSelected = m_Folders[std::size_t(found)];
        m_List.SetFocus();
        m_List.SetItemState(found, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_List.EnsureVisible(found, FALSE);
    }
}

void CNVTankaKirikaeDlg::UpdateControls() {
    auto enable = [this](int id, BOOL on) {
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
    };
    CWnd* label = GetDlgItem(kMissingLabel);
    // With no set chosen there is nothing to act on, so all four buttons are off and the label
    // about a missing file stays hidden.
    if (m_strSelected.empty()) {
        if (label) label->ShowWindow(SW_HIDE);
        for (int id : {IDOK, kRenameButton, kCopyButton, kDeleteButton}) enable(id, FALSE);
        return;
    }
    // Completeness governs only OK and the label. An incomplete set can still be copied, renamed
    // or deleted, and a protected one can still be copied.
    const bool complete = tanka_sets::IsCompleteSet(PathOf(m_strSelected));
    enable(IDOK, complete);
    if (label) label->ShowWindow(complete ? SW_HIDE : SW_SHOW);
    const BOOL changeable = !IsProtected(m_strSelected);
    enable(kRenameButton, changeable);
    enable(kDeleteButton, changeable);
    enable(kCopyButton, TRUE);
}

// The search starts before the first row and gives -1 when no row is selected.
int CNVTankaKirikaeDlg::GetSelectedIndex() const { return m_List.GetNextItem(-1, LVNI_SELECTED); }

void CNVTankaKirikaeDlg::OnClickList2(int item) {
    // A click beside the rows arrives as a negative item and clears the selection.
    m_strSelected = item < 0 ? std::string() : m_List.GetItemText(item, 0);
    UpdateControls();
}

void CNVTankaKirikaeDlg::OnKeydownList2(int vk) {
    // With nothing selected the key still reaches OnDelete, which then asks for a folder to be
    // selected.
    if (vk == VK_DELETE && !IsProtected(m_strSelected)) OnDelete();
}

void CNVTankaKirikaeDlg::Warn(const std::string& text, const char* caption, UINT icon) {
    MessageBox(text, caption, MB_OK | icon);
}

BOOL CNVTankaKirikaeDlg::CheckNewName(const std::string& name, const char* caption) {
    using tanka_sets::SetNameFault;
    std::string message;
    // Each fault has its own message; only the None case returns from inside the switch, so the
    // code after it always has a message to show.
    switch (tanka_sets::CheckSetName(name)) {
    case SetNameFault::None: return TRUE;
    case SetNameFault::Empty: message = kEnterFileName; break;
    case SetNameFault::BadCharacter: message = kInvalidFolderName; break;
    case SetNameFault::LeadingDot: message = kNameStartsWithDot; break;
    case SetNameFault::BlankEnd: message = kNameHasBlankEnds; break;
    case SetNameFault::TooLong: message = platform::gui::LengthMessage(tanka_sets::kSetNameLength); break;
    }
    Warn(message, caption, MB_ICONSTOP);
    return FALSE;
}

void CNVTankaKirikaeDlg::OnDelete() {
    // With an empty selection this path is just the folder with a slash, so the emptiness test has
    // to come before anything uses it.
    const std::string path = PathOf(m_strSelected);
    if (m_strSelected.empty()) {
        Warn(kSelectFolderToDelete);
        return;
    }
    if (path == m_strCurrent) {
        Warn(kCannotDeleteCurrent);
        return;
    }
    // A protected set is never deleted, whichever way the command came.
    if (IsProtected(m_strSelected) || !tanka_sets::IsSetFolderName(m_strSelected)) return;
    char question[512];
    // A name too long for the buffer is cut in the question only; the move below uses the full
    // path.
    std::snprintf(question, sizeof question, "フォルダ ' %s ' を削除してよろしいですか？", m_strSelected.c_str());
    if (MessageBox(question, "確認", MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
    CWaitCursor wait;
    platform::gui::Desktop().MoveToTrash(path);
    // The list is read from disk again rather than edited, so a folder that was not moved appears
    // again.
    ReadTankaFolders();
    FillTankaList();
    // Cleared after the refill, so that UpdateControls switches the buttons off until another set
    // is chosen.
    m_strSelected.clear();
    UpdateControls();
}

void CNVTankaKirikaeDlg::OnRename() {
    // The index is taken before the name dialog opens and is used again afterwards to replace the
    // same entry.
    const int i = GetSelectedIndex();
    if (i < 0 || i >= int(m_Folders.size())) return;
    const std::string oldName = m_Folders[std::size_t(i)];
    CNVTankaIkkatsuDlg dlg;
    dlg.m_nMode = CNVTankaIkkatsuDlg::kModeRename;
    dlg.SetName(oldName);
    if (dlg.DoModal() != IDOK) return;
    CWaitCursor wait;
    const std::string newName = dlg.GetName();
    // The set in use is refused only after the name has been entered, but before anything on disk
    // changes.
    if (PathOf(oldName) == m_strCurrent) {
        Warn(kCannotRenameCurrent);
        return;
    }
    if (IsProtected(oldName) || !CheckNewName(newName, "名前の変更")) return;
    if (!tanka_sets::RenameSetFolder(PathOf(oldName), PathOf(newName))) {
        Warn(kRenameFailed, "名前の変更");
        return;
    }
    // The entry is replaced in place and not sorted again, so row i is still the renamed set when
    // it is selected below.
    m_Folders[std::size_t(i)] = newName;
    FillTankaList();
    m_List.SetFocus();
    // The refill ran while m_strSelected still held the former name and so could not highlight the
    // new one; the row is selected here by its index.
    m_List.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
    m_strSelected = newName;
    UpdateControls();
}

void CNVTankaKirikaeDlg::OnCopy() {
    if (m_strSelected.empty()) return;
    std::string proposal = "新しいフォルダ";
    // Looks for the first proposal not in the list. If the plain name and the one with "(2)" are
    // both taken, the result ends in "(3)"; "(1)" is never proposed.
    for (int n = 1;;) {
        bool taken = false;
        for (const std::string& f : m_Folders) taken = taken || f == proposal;
        if (!taken) break;
        ++n;
        char buf[128];
        std::snprintf(buf, sizeof buf, "%s(%d)", "新しいフォルダ", n);
        proposal = buf;
    }
    CNVTankaIkkatsuDlg dlg;
    dlg.m_nMode = CNVTankaIkkatsuDlg::kModeCopy;
    dlg.SetName(proposal);
    if (dlg.DoModal() != IDOK) return;
    CWaitCursor wait;
    const std::string newName = dlg.GetName();
    // The proposal is only a suggestion, so the name that comes back is checked like any other.
    if (!CheckNewName(newName, "コピー")) return;
    if (!tanka_sets::CopySetFolder(PathOf(m_strSelected), PathOf(newName))) {
        // Nothing was made: the list shows what is on disk.
        Warn(kCopyFailed, "コピー");
        ReadTankaFolders();
        FillTankaList();
        UpdateControls();
        return;
    }
    const int i = AddTankaFolder(newName);
    // Set before the refill, so that FillTankaList finds the copy and it becomes the selected set.
    m_strSelected = newName;
    FillTankaList();
    m_List.SetFocus();
    m_List.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
    m_List.EnsureVisible(i, FALSE);
    UpdateControls();
}

void CNVTankaKirikaeDlg::OnOK() {
    if (m_strSelected.empty()) {
        Warn(kSelectDirectory);
        return;
    }
    // Only a complete set can be chosen (the OK button follows it too).
    if (!tanka_sets::IsCompleteSet(PathOf(m_strSelected))) return;
    CDialog::OnOK();
}

BOOL SelectTankaFolder(CNVMoneyWork& doc) {
    CNVTankaKirikaeDlg dlg;
    dlg.SetTankaPath(doc.m_strTankaFolder);
    if (dlg.DoModal() != IDOK) return FALSE;
    const std::string path = dlg.GetTankaPath();
    // Choosing the set already in use writes nothing and reads no table, yet still returns TRUE,
    // because the result tells OK from Cancel and not whether the set changed.
    if (path != doc.m_strTankaFolder) {
        platform::AppProfile().WriteString(kProfileSectionPath, kProfileKeyMavoPath, path);
        // The profile and the document both hold the new path before the first table is
        // constructed.
        doc.m_strTankaFolder = path;
        // Each table of the new set is read once.
        { CNVTankaDirectZ14 t(FALSE); }
        { CNVTankaHKou14 t(FALSE); }
        { CNVTankaJinken14 t(FALSE); }
        { CNVTankaKani14 t(FALSE); }
        { CNVTankaKikaiSon14 t(FALSE); }
        { CNVTankaKoukan14 t(FALSE); }
        { CNVTankaLiner14 t(FALSE); }
        { CNVTankaSakkou14 t(FALSE); }
        { CNVTankaSupply14 t(FALSE); }
    }
    return TRUE;
}
