// Every registered dialog template opens with the class that uses it: each
// dialog runs modally once (its window built from the template and its data
// exchange bound), each frame or wizard page is shown in its frame, and a
// template that no class opened is named. Each window, page and wizard
// page (for every pile kind and estimation kind), and the main dialog of
// every sample site, shows its texts whole on the screen. A second template under an id
// that another one holds is refused and named with both definitions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "common/temp_dir.h"
#include "editors/frames_test_util.h"
#include "editors/buga_bh_dlg.h"
#include "editors/buga_neji_dlg.h"
#include "editors/hani_settei_dlg.h"
#include "editors/tanka_ikkatsu_dlg.h"
#include "editors/tanka_kirikae_dlg.h"
#include "engine/money_work.h"
#include "platform/gui/dialog_template.h"
#include "platform/gui/recording_seams.h"
#include "ui/hikaku_dlg.h"
#include "ui/hikaku_test_util.h"
#include "ui/jikan_jouhou_dlg.h"
#include "ui/my_property_sheet.h"
#include "ui/prop_basho14_dlg.h"
#include "ui/sagyou_tanka_dlg.h"
#include "ui/sekou_nissu_dlg.h"
#include "ui/small_dialogs.h"
#include "ui/utiwake_dlg.h"
#include "ui/zaisitu_tanka_dlg.h"
#include "ui/window_layout.h"

namespace {

using platform::gui::DialogDefinitions;
using platform::gui::MenuDefinitions;

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(Templates, EachIdIsRegisteredOnce) {
    EXPECT_TRUE(DialogDefinitions().Refused().empty()) << Joined(DialogDefinitions().Refused());
    EXPECT_TRUE(MenuDefinitions().Refused().empty()) << Joined(MenuDefinitions().Refused());
}

class EveryTemplate : public ::testing::Test {
protected:
    testing_support::WholeSetHost host;
    platform::gui::RecordingSeams seams;
    std::set<UINT> opened;

    // Runs the dialog modally; the script (if any) runs with its window up.
    void Open(CDialog& dialog, const std::function<void(CDialog&)>& script = {}) {
        seams.modal->Push(0, [&](CDialog& d) {
            opened.insert(d.GetTemplateID());
            window_layout::ExpectShownWhole(d.GetSafeHwnd(), "dialog " + std::to_string(d.GetTemplateID()));
            if (script) script(d);
        });
        dialog.DoModal();
    }
    // An editor frame with every page it creates.
    void OpenFrame(CNVEditorFrame& frame) {
        Open(frame, [&](CDialog&) {
            for (int i = 0; i < frame.PageCount(); ++i) {
                frame.ShowPage(i);
                CNVEditorPage* page = frame.GetPage(i);
                if (page && page->GetSafeHwnd()) opened.insert(page->GetTemplateID());
                if (page)
                    window_layout::ExpectShownWhole(frame.GetSafeHwnd(),
                                                    "frame page " + std::to_string(page->GetTemplateID()));
            }
        });
    }
    // The wizard on piles of one kind, every page it adds shown in turn.
    void OpenWizard(int pileKind, int sekisanKind) {
        CNVMoneyWork doc;
        doc.m_nSekisanKind = sekisanKind;
        CNVPileData pile;
        pile.m_dLength = 20.0;
        doc.m_PileArray.m_nPileKind = pileKind;
        doc.m_PileArray.push_back(&pile);
        {
            CMyPropertySheet sheet(nullptr, &doc);
            Open(sheet, [&](CDialog&) {
                for (int i = 0; i < sheet.GetPageCount(); ++i) {
                    sheet.SetActivePage(i);
                    if (CPropertyPage* page = sheet.GetActivePage(); page && page->GetSafeHwnd()) {
                        opened.insert(page->GetTemplateID());
                        window_layout::ExpectShownWhole(sheet.GetSafeHwnd(), "wizard " + std::to_string(pileKind) +
                                                                                 "/" + std::to_string(sekisanKind) +
                                                                                 " page " +
                                                                                 std::to_string(page->GetTemplateID()));
                    }
                }
            });
        }
        doc.m_PileArray.clear();
    }
};

TEST_F(EveryTemplate, OpensWithItsClassAndShowsItsTextsWhole) {
    for (const char* name : {"single_pipe", "h_section", "pipe_with_h", "double_pipe", "rc_shaft"}) {
        // The main dialog on a sample site, after the wizard has finished.
        Site site;
        std::string error;
        ASSERT_TRUE(LoadSite(std::string(MAVO_EXAMPLES_DIR) + "/" + name + ".json", site, error)) << error;
        hikaku_test::RunSite(seams, site, [&](CNVHikakuDlg& dlg) {
            opened.insert(dlg.GetTemplateID());
            window_layout::ExpectShownWhole(dlg.GetSafeHwnd(), std::string("main dialog ") + name);
            if (dlg.GetMenu()) opened.insert(hikaku::kMenuId);
        });
    }
    {
        CNVUtiwakeDlg utiwake(nullptr);
        Open(utiwake);
        CNVSagyouTankaDlg sagyou(nullptr);
        Open(sagyou);
        CNVZaisituTankaDlg zaisitu(nullptr);
        Open(zaisitu);
        CNVSekouNissuDlg sekou(nullptr);
        Open(sekou);
        CNVJikanJouhouDlg jikan(nullptr);
        Open(jikan);
    }
    {
        CNVInsatuTaisyouDlg insatu;
        Open(insatu);
        CNVKyoudoBetuDlg kyoudo;
        Open(kyoudo);
        CNVRenzokuGyouDlg renzoku;
        Open(renzoku);
        CNVNarabekaeDlg narabekae;
        Open(narabekae);
        CNVVersionDlg version;
        Open(version);
        CNVKeisanTyuDlg keisan;
        Open(keisan);
    }
    for (int pileKind = kPileSinglePipe; pileKind <= kPileRcShaft; ++pileKind)
        for (int sekisanKind : {kSekisanKani, kSekisanBoring, kSekisanDown, kSekisanSinso})
            OpenWizard(pileKind, sekisanKind);
    {
        CNVUntenJikanDlg unten(nullptr);
        Open(unten);
    }
    editor_frames::ForEach([&](CNVEditorFrame& frame) { OpenFrame(frame); });
    {
        CNVHaniSetteiDlg hani;
        Open(hani);
        CNVTankaIkkatsuDlg ikkatsu;
        Open(ikkatsu);
        CNVTankaKirikaeDlg kirikae;
        Open(kirikae);
        CNVNejiJikanDlg neji(nullptr);
        Open(neji);
        CNVHoseiKeisuuDlg hosei(nullptr);
        Open(hosei);
    }

    for (UINT id : platform::gui::RegisteredDialogTemplates())
        EXPECT_TRUE(opened.count(id)) << "dialog template " << id << ": no class opened it";
    for (UINT id : platform::gui::RegisteredMenuTemplates())
        EXPECT_TRUE(opened.count(id)) << "menu template " << id << ": no dialog showed it";
}

}  // namespace
