// Dialog 454 "単価切換", the unit-price set folder manager: lists the sets of
// the sets folder, chooses the set to use, copies a set under a new name,
// renames a set and moves a set to the desktop's trash. Sets whose name
// contains "参考歩掛" cannot be renamed or deleted; the set in use cannot be
// renamed or deleted either. Changes on disk take effect at once; only the
// choice of the set waits for OK.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"

class CNVMoneyWork;

inline constexpr const char* kProtectedSetWord = "参考歩掛";

class CNVTankaKirikaeDlg : public CDialog {
public:
    explicit CNVTankaKirikaeDlg(CWnd* parent = nullptr);

    // The full path of the set in use: the sets folder is the part before
    // its last "/", the selected set the part after it.
    void SetTankaPath(const std::string& path);
    // After IDOK: the chosen set's full path.
    std::string GetTankaPath() const;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnClickList2(int item);
    void OnKeydownList2(int vk);
    void OnRename();
    void OnCopy();
    void OnDelete();

    void InitTankaList();
    void ReadTankaFolders();
    void FillTankaList();
    void UpdateControls();
    int GetSelectedIndex() const;
    int AddTankaFolder(const std::string& name);

    CListCtrl m_List;
    CEdit m_Folder;
    std::string m_strFolder;
    std::string m_strSelected;
    std::vector<std::string> m_Folders;
    std::string m_strCurrent;

private:
    std::string PathOf(const std::string& name) const { return m_strFolder + "/" + name; }
    void Warn(const std::string& text, const char* caption = "確認", UINT icon = MB_ICONEXCLAMATION);
    // The name typed for a rename or copy; FALSE (with a message) when it
    // is empty, could leave the sets folder or is not a safe set name.
    BOOL CheckNewName(const std::string& name, const char* caption);
};

// The main dialog's choice of the unit-price set: the manager on the set in
// use of the document; after OK a different set is written to the profile
// ("Path" / "MavoPath") and into the document. FALSE after Cancel.
BOOL SelectTankaFolder(CNVMoneyWork& doc);

// Messages of the manager.
inline constexpr const char* kSelectFolderToDelete = "削除するフォルダを選択してください。";
inline constexpr const char* kCannotDeleteCurrent =
    "このフォルダは、現在設定されているフォルダです。\n削除するには、設定フォルダを変更する必要があります。";
inline constexpr const char* kCannotRenameCurrent =
    "このフォルダは、現在設定されているフォルダです。\nフォルダ名を変更することはできません。";
inline constexpr const char* kEnterFileName = "ファイル名を入力してください。";
inline constexpr const char* kSelectDirectory = "ディレクトリを選択してください。";
inline constexpr const char* kInvalidFolderName = "フォルダ名に使用できない文字が含まれています。";
inline constexpr const char* kNameStartsWithDot = "フォルダ名の先頭に「.」は使用できません。";
inline constexpr const char* kNameHasBlankEnds = "フォルダ名の前後に空白は使用できません。";
inline constexpr const char* kRenameFailed =
    "フォルダ名を変更できませんでした。\n同じ名前のフォルダがないか確認してください。";
inline constexpr const char* kCopyFailed =
    "フォルダをコピーできませんでした。\n同じ名前のフォルダがないか確認してください。";
