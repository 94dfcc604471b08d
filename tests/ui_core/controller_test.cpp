#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "common/whole_set_host.h"
#include "data/tanka_kani14.h"
#include "data/tanka_set.h"
#include "ui/core/comparison_columns.h"
#include "ui/core/comparison_table.h"
#include "ui/core/hikaku_controller.h"

using testing_support::TestHost;
using testing_support::WholeSetHost;
namespace fs = std::filesystem;

namespace {

// Records what the controller asks of the windows.
class FakeFrontEnd : public CNVHikakuFrontEnd {
public:
    void ShowExclamation(const std::string& text) override { messages.push_back(text); }
    BOOL SelectTankaFolder(CNVMoneyWork& doc) override {
        ++managerRuns;
        managerSawFolder = doc.m_strTankaFolder;
        if (chosen.empty()) return FALSE;
        doc.m_strTankaFolder = chosen;
        return TRUE;
    }
    void RunMainDialog(CNVMoneyWork& doc) override {
        ++dialogRuns;
        if (onDialog) onDialog(doc);
    }

    std::vector<std::string> messages;
    int managerRuns = 0, dialogRuns = 0;
    std::string managerSawFolder, chosen;
    std::function<void(CNVMoneyWork&)> onDialog;
};

std::string ProfileSet(TestHost& host) { return host.Profile().GetString("Path", "MavoPath", ""); }

TEST(PrepareTankaFolder, FirstUseWritesTheInitialSetQuietly) {
    TestHost host("");
    FakeFrontEnd ui;
    CNVHikakuController c(ui);
    std::string folder = c.PrepareTankaFolder();
    const std::string initial = host.DataFolder() + "/TANKA/初期単価";
    EXPECT_EQ(folder, initial);
    EXPECT_EQ(ProfileSet(host), initial);
    EXPECT_TRUE(ui.messages.empty());
    for (const char* f : {"DirectZ14.TNK", "HKou14.tnk", "Jinken14.TNK", "KANI14.tnk", "KikaiSon14.TNK", "Koukan14.tnk",
                          "Liner14.tnk", "Sakkou14.tnk", "Supply14.tnk"})
        EXPECT_TRUE(fs::exists(initial + "/" + f)) << f;
    EXPECT_EQ(CNVTankaKani14(FALSE, initial).m_nWeldPrice, 3600);
}

TEST(PrepareTankaFolder, ASelectedSetThatExistsIsKept) {
    WholeSetHost host("mine");
    FakeFrontEnd ui;
    CNVHikakuController c(ui);
    EXPECT_EQ(c.PrepareTankaFolder(), host.SetFolder("mine"));
    EXPECT_EQ(ProfileSet(host), host.SetFolder("mine"));
    // The sets folder was there already: no initial set is made.
    EXPECT_FALSE(fs::exists(host.DataFolder() + "/TANKA/初期単価"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST(PrepareTankaFolder, MissingSetOffersTheManagerThenFallsBack) {
    TestHost host("gone");
    fs::remove_all(host.SetFolder("gone"));
    const std::string initial = host.DataFolder() + "/TANKA/初期単価";
    {
        FakeFrontEnd ui;
        CNVHikakuController c(ui);
        EXPECT_EQ(c.PrepareTankaFolder(), initial);
        ASSERT_EQ(ui.messages.size(), 2u);
        EXPECT_EQ(ui.messages[0], host.SetFolder("gone") + "\nが見つかりません。\nファイルの有無を確認してください。");
        EXPECT_EQ(ui.messages[1], "初期単価に設定します。");
        EXPECT_EQ(ui.managerRuns, 1);
        EXPECT_EQ(ui.managerSawFolder, host.SetFolder("gone"));
        EXPECT_EQ(ProfileSet(host), initial);
    }
    host.Profile().WriteString("Path", "MavoPath", host.SetFolder("gone"));
    FakeFrontEnd ui;
    ui.chosen = host.UseSet("other");
    host.Profile().WriteString("Path", "MavoPath", host.SetFolder("gone"));
    CNVHikakuController c(ui);
    EXPECT_EQ(c.PrepareTankaFolder(), host.SetFolder("other"));
    EXPECT_EQ(ui.messages.size(), 1u);
}

// Two first runs at once: the other run has made the sets folder, or the
// initial set too, or some of its files. Each state is first use all the
// same: the set is completed quietly and named. A sets folder that holds
// other sets is not first use.
TEST(PrepareTankaFolder, WhatAConcurrentFirstRunMadeIsFine) {
    const std::string files[] = {"DirectZ14.TNK", "HKou14.tnk",  "Jinken14.TNK", "KANI14.tnk",  "KikaiSon14.TNK",
                                 "Koukan14.tnk",  "Liner14.tnk", "Sakkou14.tnk", "Supply14.tnk"};
    struct Case {
        const char* what;
        int filesMade;  // -1: no initial set folder
    } cases[] = {{"sets folder only", -1}, {"empty initial set", 0}, {"four files", 4}, {"all files", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHost host("");
        const std::string initial = host.DataFolder() + "/TANKA/初期単価";
        fs::create_directories(host.DataFolder() + "/TANKA");
        if (c.filesMade >= 0) {
            fs::create_directories(initial);
            ASSERT_TRUE(WriteTankaSet(initial));
            for (int i = c.filesMade; i < 9; ++i) fs::remove(initial + "/" + files[i]);
        }
        FakeFrontEnd ui;
        CNVHikakuController c1(ui);
        EXPECT_EQ(c1.PrepareTankaFolder(), initial);
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(ProfileSet(host), initial);
        EXPECT_TRUE(IsWholeTankaSet(initial));
    }
    WholeSetHost host("mine");
    FakeFrontEnd ui;
    CNVHikakuController c(ui);
    EXPECT_EQ(c.PrepareTankaFolder(), host.SetFolder("mine"));
    EXPECT_FALSE(fs::exists(host.DataFolder() + "/TANKA/初期単価"));
}

// Runs fn on a full disk: no file can grow (folders and empty files can
// still be made).
template <typename Fn>
void OnAFullDisk(Fn fn) {
    rlimit was{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    rlimit none = was;
    none.rlim_cur = 0;
    auto* signal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    fn();
    ::setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, signal);
}

// When the initial set cannot be made (a read-only sets folder, or a first
// use on a full disk), the user is told once, also when the profile names a
// missing set and the call falls back to the initial set, and the profile
// keeps what it had.
TEST(PrepareTankaFolder, FallbackMakesTheInitialSetBeforeNamingIt) {
    struct Case {
        const char* what;
        bool firstUse;  // no sets folder yet; else a read-only one
    } cases[] = {{"read-only sets folder", false}, {"first use on a full disk", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHost host("");
        const std::string sets = host.DataFolder() + "/TANKA";
        const std::string initial = sets + "/初期単価";
        const std::string cannotMake = initial + "\nを作成できません。\n単価の変更は保存されません。";
        const std::string gone = sets + "/gone";
        host.Profile().WriteString("Path", "MavoPath", gone);
        FakeFrontEnd ui;
        CNVHikakuController controller(ui);
        const std::vector<std::string> missing{TankaMissingMessage(gone), kTankaFallbackText};
        if (c.firstUse) {
            OnAFullDisk([&] { EXPECT_EQ(controller.PrepareTankaFolder(), initial); });
            EXPECT_EQ(ui.messages, (std::vector<std::string>{cannotMake, missing[0], missing[1]}));
        } else {
            fs::create_directories(sets);
            testing_support::RunWithPermissions(sets, [&] {
                fs::permissions(sets, fs::perms::owner_read | fs::perms::owner_exec);
                EXPECT_EQ(controller.PrepareTankaFolder(), initial);
                EXPECT_EQ(ui.messages, (std::vector<std::string>{missing[0], missing[1], cannotMake}));
                EXPECT_EQ(ProfileSet(host), gone);
                fs::permissions(sets, fs::perms::owner_all);
            });
        }
        EXPECT_EQ(ProfileSet(host), gone);
    }
}

// A first run that was interrupted while it wrote the initial set (or ran
// out of disk) left the set incomplete: the next run creates the missing
// files, keeps those that are there (a file of the wrong size is reported,
// not rewritten) and names the set; when the files cannot be created the
// user is told and the profile does not name it.
TEST(PrepareTankaFolder, AnIncompleteInitialSetIsCompletedBeforeItIsNamed) {
    TestHost host("");
    const std::string initial = host.DataFolder() + "/TANKA/初期単価";
    fs::create_directories(initial);
    testing_support::WriteAll(initial + "/Jinken14.TNK", std::vector<unsigned char>(28, 1));
    testing_support::WriteAll(initial + "/Koukan14.tnk", std::vector<unsigned char>(1000, 0));  // cut short
    for (const std::string& profiled : {std::string(), initial}) {
        host.Profile().WriteString("Path", "MavoPath", profiled);
        FakeFrontEnd ui;
        CNVHikakuController c(ui);
        EXPECT_EQ(c.PrepareTankaFolder(), initial);
        EXPECT_EQ(ui.messages, std::vector<std::string>{TankaNotWholeMessage({initial + "/Koukan14.tnk"})});
        EXPECT_EQ(ProfileSet(host), initial);
        EXPECT_EQ(testing_support::ReadAll(initial + "/Jinken14.TNK"), std::vector<unsigned char>(28, 1));
        EXPECT_EQ(testing_support::ReadAll(initial + "/Koukan14.tnk"), std::vector<unsigned char>(1000, 0));
        EXPECT_EQ(CNVTankaKani14(FALSE, initial).m_nWeldPrice, 3600);
        fs::remove(initial + "/KANI14.tnk");
    }
    fs::remove(initial + "/Koukan14.tnk");
    host.Profile().WriteString("Path", "MavoPath", "");
    testing_support::RunWithPermissions(initial, [&] {
        fs::permissions(initial, fs::perms::owner_read | fs::perms::owner_exec);
        FakeFrontEnd ui;
        CNVHikakuController c(ui);
        EXPECT_EQ(c.PrepareTankaFolder(), initial);
        EXPECT_EQ(ui.messages,
                  std::vector<std::string>{initial + "\nを作成できません。\n単価の変更は保存されません。"});
        EXPECT_EQ(ProfileSet(host), "");
        fs::permissions(initial, fs::perms::owner_all);
    });
}

// A profile value that cannot name a set is a missing set: the message,
// the manager, then the initial set. A folder names a set only when it holds
// a table file, inside the sets folder or outside it.
TEST(PrepareTankaFolder, ValuesThatNameNoSetAreMissing) {
    WholeSetHost host("mine");
    const std::string outside = host.AppFolder() + "/outside";
    fs::create_directories(outside);
    testing_support::WriteAll(outside + "/passwd", {'x'});
    const std::string empty = host.SetFolder("empty"), notes = host.SetFolder("notes");
    fs::create_directories(empty);
    fs::create_directories(notes);
    testing_support::WriteAll(notes + "/memo.txt", {'x'});
    struct Case {
        const char* what;
        std::string value, shown;
    } cases[] = {
        {"NUL", host.SetFolder("mine") + std::string("\0x", 2), host.SetFolder("mine") + "?x"},
        {"control character", host.SetFolder("mine") + "\x01", host.SetFolder("mine") + "?"},
        {"delete character", host.SetFolder("mine") + "\x7f", host.SetFolder("mine") + "?"},
        {"folder without table files", outside, outside},
        {"empty set in the sets folder", empty, empty},
        {"set of other files in the sets folder", notes, notes},
    };
    const std::string initial = host.DataFolder() + "/TANKA/初期単価";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.Profile().WriteString("Path", "MavoPath", c.value);
        FakeFrontEnd ui;
        CNVHikakuController controller(ui);
        EXPECT_EQ(controller.PrepareTankaFolder(), initial);
        EXPECT_EQ(ui.messages, (std::vector<std::string>{TankaMissingMessage(c.shown), "初期単価に設定します。"}));
        EXPECT_EQ(ui.managerRuns, 1);
        EXPECT_EQ(ui.managerSawFolder, c.value);
        EXPECT_EQ(ProfileSet(host), initial);
    }
    // With one table file of the nine the folder is a set.
    for (const std::string& folder : {outside, empty}) {
        SCOPED_TRACE(folder);
        fs::copy_file(host.SetFolder("mine") + "/KANI14.tnk", folder + "/KANI14.tnk");
        host.Profile().WriteString("Path", "MavoPath", folder);
        FakeFrontEnd ui;
        CNVHikakuController controller(ui);
        EXPECT_EQ(controller.PrepareTankaFolder(), folder);
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(ProfileSet(host), folder);
    }
}

TEST(Controller, HandOverRunsTheDialogAndCopiesTheConditionsBack) {
    WholeSetHost host("set");
    for (int kind : {0, 1, 4}) {
        CNVPileData pile;
        pile.m_dOuterDiameter = 508.0;
        CNVPileDataArray piles;
        piles.push_back(&pile);
        piles.m_nPileKind = kind;
        piles.m_strGenbaName = "現場";
        SekisanJouken j;
        j.m_nJointType = 1;
        j.m_strMemo = "memo";
        j.m_bMaterial[9] = 0x5A;
        FakeFrontEnd ui;
        ui.onDialog = [&](CNVMoneyWork& doc) {
            EXPECT_EQ(doc.m_PileArray.GetAtOrNull(0), &pile);
            EXPECT_EQ(doc.GetGenbaName(), "現場");
            EXPECT_EQ(doc.m_strTankaFolder, host.SetFolder("set"));
            doc.SetMemo("changed in the dialog");
        };
        {
            CNVHikakuController c(ui);
            c.OpenSI(&piles, &j);
        }
        EXPECT_EQ(ui.dialogRuns, 1);
        EXPECT_EQ(j.m_nJointType, kind == 0 ? 1 : 0) << kind;
        EXPECT_EQ(j.m_strMemo, "changed in the dialog");
        EXPECT_EQ(j.m_bMaterial[9], 0x5A);
        pile.m_bPrint = 1;  // the host's pile outlives the call
    }
}

TEST(Controller, PlainCallTouchesNoProfile) {
    TestHost host("");
    FakeFrontEnd ui;
    CNVHikakuController c(ui);
    c.Open();
    EXPECT_EQ(ui.dialogRuns, 1);
    EXPECT_EQ(ProfileSet(host), "");
    EXPECT_EQ(c.Document()->m_BreakdownArray.GetSize(), 0);
}

TEST(ComparisonTable, ColumnsAndCellsOfAPipeRow) {
    TestHost host("set");
    CNVMoneyWork doc;
    CNVPileData pile;
    pile.m_dOuterDiameter = 508.0;
    pile.m_dOuterThickness = 12.0;
    pile.m_dGradeQty[1] = 3.0;
    pile.m_dUnitMassOuter = 146.8;
    pile.m_dLength = 16.0;
    pile.m_dHeadDepth = 0.5;
    pile.m_dSpacing = 2.0;
    CNVPileDataArray piles;
    piles.push_back(&pile);
    doc.SetPileArray(piles);
    doc.m_nSekisanKind = 0;
    doc.SetMaterialOption(4, 0);
    doc.CalculateAll();
    auto cells = ComparisonCells(doc, 0);
    EXPECT_EQ(cells[0], "0");
    EXPECT_EQ(cells[1], "508.0×12.0");
    EXPECT_EQ(cells[2], " 490材");
    EXPECT_EQ(cells[4], "2.0");
    EXPECT_EQ(cells[5], " 16.00");
    EXPECT_EQ(cells[6], "");  // no layers: not priced
    EXPECT_EQ(cells[8], "");  // no excavation length
    EXPECT_EQ(cells[9], "  550");
    EXPECT_EQ(cells[10], "147");
    EXPECT_EQ(cells[11], "2.349");
    EXPECT_EQ(cells[12], "");
    EXPECT_TRUE(ComparisonCells(doc, 1)[0].empty());

    auto cols = ComparisonColumnsFor(0);
    EXPECT_EQ(cols[3].header, "材質と製法   単鋼管");
    EXPECT_FALSE(cols[3].hidden);
    EXPECT_TRUE(cols[12].hidden);
    auto rc = ComparisonColumnsFor(4);
    EXPECT_EQ(rc[9].header, "公称径 (mm)");
    EXPECT_TRUE(rc[1].hidden);
    // A kind outside the five keeps the stored columns.
    for (int kind : {-1, 5}) {
        auto other = ComparisonColumnsFor(kind);
        ASSERT_EQ(other.size(), 16u);
        for (std::size_t c = 0; c < 16; ++c) {
            EXPECT_EQ(other[c].header, kComparisonColumnTable[c].header) << kind << " col " << c + 1;
            EXPECT_FALSE(other[c].hidden) << kind << " col " << c + 1;
            EXPECT_EQ(other[c].width, 0.0) << kind << " col " << c + 1;
        }
    }
}

}  // namespace
