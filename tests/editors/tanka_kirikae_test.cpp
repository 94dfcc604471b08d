// The unit-price set folder manager on a sets folder of its own: choosing a
// set, the protected and incomplete sets, copying, renaming and deleting
// without ever losing or half-writing a set, names that would leave the sets
// folder, and the main dialog's choice of the set.
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/temp_dir.h"
#include "data/tanka_set.h"
#include "editors/tanka_ids.h"
#include "editors/tanka_kirikae_dlg.h"
#include "editors/tanka_set_folders.h"
#include "engine/money_work.h"
#include "gui/gui_test_util.h"
#include "platform/core/app.h"
#include "platform/gui/recording_seams.h"

using namespace platform::gui;
using gui_test::Control;
using testing_support::ReadAll;
namespace ids = tanka_ids;
namespace fs = std::filesystem;

namespace {

class KirikaeTest : public ::testing::Test {
protected:
    KirikaeTest() {
        for (const char* set : {"test", "B", "参考歩掛A", "incomplete"}) {
            fs::create_directories(host.SetFolder(set));
            EXPECT_TRUE(WriteTankaSet(host.SetFolder(set)));
        }
        fs::remove(host.SetFolder("incomplete") + "/Supply14.tnk");
        seams.desktop->trashFolder = trash.Path();
        dlg.SetTankaPath(host.SetFolder("test"));
    }
    std::string Sets() const { return host.DataFolder() + "/TANKA"; }
    static QTreeWidget* List(CDialog& d) { return qobject_cast<QTreeWidget*>(Control(d, ids::kirikae::kList)); }
    // A click on the list item with the text, or on no item.
    void ClickItem(const std::string& text) {
        QTreeWidget* list = List(dlg);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0).toStdString() == text) {
                QRect r = list->visualItemRect(list->topLevelItem(i));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
                QCoreApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no item " << text;
    }
    void ClickNoItem() {
        QTreeWidget* list = List(dlg);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, list->viewport()->height() - 3));
        QCoreApplication::processEvents();
    }
    std::vector<std::string> Items() {
        std::vector<std::string> items;
        QTreeWidget* list = List(dlg);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            items.push_back(list->topLevelItem(i)->text(0).toStdString());
        return items;
    }
    bool Enabled(int id) { return Control(dlg, id)->isEnabled(); }
    // The name dialog answered with the name typed and OK.
    void AnswerName(const std::string& name) {
        seams.modal->Push(ids::ikkatsu::kTemplate, [name](CDialog& d) {
            auto* edit = Control(d, ids::ikkatsu::kNameEdit);
            gui_test::Focus(edit);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
            if (!name.empty()) gui_test::Type(edit, name);
            gui_test::Click(Control(d, IDOK));
        });
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& c : seams.messages->calls) t.push_back(c.text);
        return t;
    }
    testing_support::TestHost host;
    testing_support::TempDir trash;
    RecordingSeams seams;
    CNVTankaKirikaeDlg dlg;
};

}  // namespace

TEST_F(KirikaeTest, ButtonsFollowTheClickedSetProtectedAndIncompleteSets) {
    seams.modal->Push(ids::kirikae::kTemplate, [&](CDialog& d) {
        gui_test::Render(d.GetSafeHwnd(), "dlg_454");
        EXPECT_EQ(d.GetDlgItemText(ids::kirikae::kFolderEdit), Sets());
        EXPECT_EQ(Items(), (std::vector<std::string>{"B", "incomplete", "test", "参考歩掛A"}));
        EXPECT_EQ(dlg.m_strSelected, "test");
        EXPECT_TRUE(List(d)->topLevelItem(2)->isSelected());
        EXPECT_TRUE(Enabled(IDOK));
        EXPECT_FALSE(Control(d, ids::kirikae::kMissingLabel)->isVisible());
        ClickItem("incomplete");
        EXPECT_FALSE(Enabled(IDOK));
        EXPECT_TRUE(Control(d, ids::kirikae::kMissingLabel)->isVisible());
        ClickItem("参考歩掛A");
        EXPECT_TRUE(Enabled(IDOK));
        EXPECT_FALSE(Enabled(3));
        EXPECT_FALSE(Enabled(5));
        EXPECT_TRUE(Enabled(4));
        gui_test::Key(List(d), Qt::Key_Delete);  // nothing for a protected set
        EXPECT_TRUE(seams.messages->calls.empty());
        ClickNoItem();
        for (int id : {IDOK, 3, 4, 5}) EXPECT_FALSE(Enabled(id)) << id;
        // Enter on the disabled OK does not close the dialog.
        gui_test::KeyToFocus(Qt::Key_Return);
        EXPECT_FALSE(d.HasEnded());
        ClickItem("B");
        gui_test::Click(Control(d, IDOK));
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetTankaPath(), host.SetFolder("B"));
    EXPECT_TRUE(seams.desktop->trashed.empty());
}

TEST_F(KirikaeTest, CopyProposesAFreeNameAndMakesAWholeSetThatCancelKeeps) {
    fs::create_directories(Sets() + "/新しいフォルダ(2)");
    fs::create_directories(Sets() + "/新しいフォルダ");
    seams.modal->Push(ids::kirikae::kTemplate, [&](CDialog& d) {
        ClickItem("B");
        seams.modal->Push(ids::ikkatsu::kTemplate, [](CDialog& n) {
            EXPECT_EQ(n.GetWindowText(), "コピー");
            EXPECT_EQ(n.GetDlgItemText(ids::ikkatsu::kNameEdit), "新しいフォルダ(3)");
            EXPECT_FALSE(Control(n, ids::ikkatsu::kAmountEdit)->isVisible());
            gui_test::Click(Control(n, IDOK));
        });
        gui_test::Click(Control(d, 4));
        EXPECT_EQ(dlg.m_strSelected, "新しいフォルダ(3)");
        EXPECT_TRUE(Enabled(IDOK));
        gui_test::Click(Control(d, IDCANCEL));
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    for (const char* f : tanka_sets::kSetFiles)
        EXPECT_EQ(ReadAll(Sets() + "/新しいフォルダ(3)/" + f), ReadAll(Sets() + "/B/" + f)) << f;
    for (const auto& e : fs::directory_iterator(Sets()))
        EXPECT_NE(e.path().filename().string().rfind(".tanka-copy-", 0), 0u) << "a temporary folder was left";
}

TEST_F(KirikaeTest, CopyNeverReplacesASetNorLeavesTheSetsFolder) {
    const auto before = ReadAll(Sets() + "/B/Koukan14.tnk");
    fs::remove(Sets() + "/incomplete/Koukan14.tnk");
    seams.modal->Push(ids::kirikae::kTemplate, [&](CDialog& d) {
        ClickItem("incomplete");
        AnswerName("B");  // a set of that name exists
        gui_test::Click(Control(d, 4));
        AnswerName("../outside");
        gui_test::Click(Control(d, 4));
        AnswerName("");
        gui_test::Click(Control(d, 4));
        EXPECT_EQ(Items(), (std::vector<std::string>{"B", "incomplete", "test", "参考歩掛A"}));
    });
    dlg.DoModal();
    EXPECT_EQ(Texts(), (std::vector<std::string>{kCopyFailed, kInvalidFolderName, kEnterFileName}));
    EXPECT_EQ(ReadAll(Sets() + "/B/Koukan14.tnk"), before);
    EXPECT_TRUE(tanka_sets::IsCompleteSet(Sets() + "/B"));
    EXPECT_FALSE(fs::exists(host.DataFolder() + "/outside"));
}

TEST_F(KirikaeTest, RenameRefusesTheSetInUseBadNamesAndExistingNames) {
    seams.modal->Push(ids::kirikae::kTemplate, [&](CDialog& d) {
        gui_test::Click(Control(d, 3));  // the set in use is selected
        ClickItem("B");
        for (const char* name : {"", "a/b", "..", "C ", " C", "C\xE3\x80\x80", "test"}) {
            AnswerName(name);
            gui_test::Click(Control(d, 3));
        }
        AnswerName("C");
        gui_test::Click(Control(d, 3));
        EXPECT_EQ(dlg.m_strSelected, "C");
        EXPECT_EQ(Items(), (std::vector<std::string>{"C", "incomplete", "test", "参考歩掛A"}));
    });
    seams.modal->Push(ids::ikkatsu::kTemplate, [](CDialog& n) {
        EXPECT_EQ(n.GetWindowText(), "名前の変更");
        EXPECT_EQ(n.GetDlgItemText(ids::ikkatsu::kNameEdit), "test");
        gui_test::Click(Control(n, IDOK));
    });
    dlg.DoModal();
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{kCannotRenameCurrent, kEnterFileName, kInvalidFolderName, kInvalidFolderName,
                                        kNameHasBlankEnds, kNameHasBlankEnds, kNameHasBlankEnds, kRenameFailed}));
    EXPECT_FALSE(fs::exists(Sets() + "/C "));
    EXPECT_FALSE(fs::exists(Sets() + "/ C"));
    EXPECT_TRUE(tanka_sets::IsCompleteSet(Sets() + "/C"));
    EXPECT_TRUE(tanka_sets::IsCompleteSet(Sets() + "/test"));
    EXPECT_FALSE(fs::exists(Sets() + "/B"));
}

// A new name that would hide the set, show as another name or carry a blank
// that is easy to miss is refused with a message, on copy and on rename; no
// folder is made or renamed.
TEST_F(KirikaeTest, CopyAndRenameRefuseHiddenMisleadingAndBlankEndedNames) {
    const std::pair<const char*, const char*> cases[] = {
        {".tanka-copy-x", kNameStartsWithDot},
        {".B", kNameStartsWithDot},
        {"B\xE2\x80\xAEgpj.exe", kInvalidFolderName},  // U+202E
        {"B\xE2\x80\x8Bz2", kInvalidFolderName},       // zero-width space
        {"\xC2\xA0X2", kNameHasBlankEnds},             // no-break space
        {"B2\xE2\x80\x83", kNameHasBlankEnds},         // em space
        {"B2\xE3\x80\x80", kNameHasBlankEnds},         // full-width space
    };
    std::vector<std::string> expected;
    seams.modal->Push(ids::kirikae::kTemplate, [&](CDialog& d) {
        for (const auto& [name, message] : cases) {
            ClickItem("B");
            AnswerName(name);
            gui_test::Click(Control(d, 4));  // copy
            AnswerName(name);
            gui_test::Click(Control(d, 3));  // rename
            expected.insert(expected.end(), 2, message);
            EXPECT_EQ(Texts(), expected) << name;
        }
        EXPECT_EQ(Items(), (std::vector<std::string>{"B", "incomplete", "test", "参考歩掛A"}));
        gui_test::Click(Control(d, IDCANCEL));
    });
    dlg.DoModal();
    std::vector<std::string> onDisk;
    for (const auto& e : fs::directory_iterator(Sets())) onDisk.push_back(e.path().filename().string());
    std::sort(onDisk.begin(), onDisk.end());
    EXPECT_EQ(onDisk, (std::vector<std::string>{"B", "incomplete", "test", "参考歩掛A"}));
}

// Only real folders are sets: a link to a set or to another folder, a
// dangling link and a file are not listed.
TEST_F(KirikaeTest, TheListShowsOnlyRealFolders) {
    testing_support::TempDir elsewhere;
    fs::create_directories(elsewhere.Sub("set"));
    ASSERT_TRUE(WriteTankaSet(elsewhere.Sub("set")));
    fs::create_directory_symlink(elsewhere.Sub("set"), Sets() + "/link to elsewhere");
    fs::create_directory_symlink("B", Sets() + "/link to B");
    fs::create_directory_symlink(Sets() + "/gone", Sets() + "/dangling");
    std::ofstream(Sets() + "/file") << "x";
    seams.modal->Push(ids::kirikae::kTemplate, [&](CDialog& d) {
        EXPECT_EQ(Items(), (std::vector<std::string>{"B", "incomplete", "test", "参考歩掛A"}));
        gui_test::Click(Control(d, IDCANCEL));
    });
    dlg.DoModal();
}

TEST_F(KirikaeTest, DeleteAsksThenMovesTheSetToTheTrashButNeverTheSetInUse) {
    seams.messages->answers = {IDOK, IDNO, IDYES};
    seams.modal->Push(ids::kirikae::kTemplate, [&](CDialog& d) {
        gui_test::Click(Control(d, 5));  // the set in use
        ClickItem("B");
        gui_test::Click(Control(d, 5));  // answered No
        EXPECT_TRUE(fs::exists(Sets() + "/B"));
        gui_test::Key(List(d), Qt::Key_Delete);  // answered Yes
        EXPECT_EQ(Items(), (std::vector<std::string>{"incomplete", "test", "参考歩掛A"}));
        EXPECT_EQ(dlg.m_strSelected, "");
    });
    dlg.DoModal();
    ASSERT_EQ(seams.messages->calls.size(), 3u);
    EXPECT_EQ(seams.messages->calls[0].text, kCannotDeleteCurrent);
    EXPECT_EQ(seams.messages->calls[1].text, "フォルダ ' B ' を削除してよろしいですか？");
    EXPECT_EQ(seams.messages->calls[1].caption, "確認");
    EXPECT_EQ(seams.desktop->trashed, (std::vector<std::string>{Sets() + "/B"}));
    EXPECT_FALSE(fs::exists(Sets() + "/B"));
    // The whole set lies in the trash.
    ASSERT_EQ(tanka_sets::ListSetFolders(trash.Path()).size(), 1u);
    EXPECT_TRUE(tanka_sets::IsCompleteSet(trash.Path() + "/" + tanka_sets::ListSetFolders(trash.Path())[0]));
}

TEST_F(KirikaeTest, SelectTankaFolderWritesOnlyAnotherChosenSet) {
    CNVMoneyWork doc;
    doc.m_strTankaFolder = host.SetFolder("test");
    host.Profile().WriteString("Path", "MavoPath", "unchanged");
    seams.modal->Push(ids::kirikae::kTemplate, [](CDialog& d) { gui_test::Click(Control(d, IDOK)); });
    EXPECT_TRUE(SelectTankaFolder(doc));
    EXPECT_EQ(platform::AppProfile().GetString("Path", "MavoPath", ""), "unchanged");
    seams.modal->Push(ids::kirikae::kTemplate, [&](CDialog& d) {
        auto& m = static_cast<CNVTankaKirikaeDlg&>(d);
        m.OnClickList2(0);  // "B"
        gui_test::Click(Control(d, IDOK));
    });
    EXPECT_TRUE(SelectTankaFolder(doc));
    EXPECT_EQ(doc.m_strTankaFolder, host.SetFolder("B"));
    EXPECT_EQ(platform::AppProfile().GetString("Path", "MavoPath", ""), host.SetFolder("B"));
    seams.modal->Push(ids::kirikae::kTemplate, [](CDialog& d) { gui_test::Click(Control(d, IDCANCEL)); });
    EXPECT_FALSE(SelectTankaFolder(doc));
    EXPECT_EQ(doc.m_strTankaFolder, host.SetFolder("B"));
}

TEST_F(KirikaeTest, WithoutASetFolderTheManagerWorksInTheSetsFolder) {
    CNVTankaKirikaeDlg plain;
    plain.SetTankaPath("");
    seams.modal->Push(ids::kirikae::kTemplate, [&](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(ids::kirikae::kFolderEdit), Sets());
        EXPECT_EQ(plain.m_Folders.size(), 4u);
        EXPECT_FALSE(Control(d, IDOK)->isEnabled());
        EXPECT_FALSE(Control(d, 4)->isEnabled());
    });
    plain.DoModal();
}
