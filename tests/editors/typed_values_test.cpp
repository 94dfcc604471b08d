// Values typed into the number edits of every dialog and page, and texts
// into its text edits: a value is stored as typed or refused with the range
// (or length) message, once, the edit keeping its last valid value and the
// focus; OK, a page change or Next never goes past a refusal and no table
// file changes. The sweep finds the edits in the
// windows that the module opens and checks them against the registered
// templates, so that a new edit cannot be left out.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QVBoxLayout>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "bugaed_test_util.h"
#include "data/buga_bh14.h"
#include "data/buga_down14.h"
#include "data/buga_skussaku14.h"
#include "data/tanka_directz14.h"
#include "data/tanka_set.h"
#include "editors/buga_bh_dlg.h"
#include "editors/buga_down_dlg.h"
#include "editors/buga_ids.h"
#include "editors/buga_mboring_dlg.h"
#include "editors/buga_mdown_dlg.h"
#include "editors/buga_neji_dlg.h"
#include "editors/buga_sinso_dlg.h"
#include "editors/tanka_hensyu_dlg.h"
#include "editors/tanka_ids.h"
#include "editors/tanka_ikkatsu_dlg.h"
#include "editors/tanka_kirikae_dlg.h"
#include "editors/tanka_set_folders.h"
#include "engine/money_work.h"
#include "platform/gui/dialog_template.h"
#include "platform/gui/frame.h"
#include "platform/gui/widgets.h"
#include "ui/mavo_genba_dlg.h"
#include "ui/my_property_sheet.h"
#include "ui/prop_basho14_dlg.h"
#include "ui/prop_koukan_pages.h"
#include "ui/small_dialog_ids.h"
#include "ui/small_dialogs.h"
#include "ui/wizard_ids.h"

using namespace bugaed_test;
using platform::gui::EditSettings;
using platform::gui::EditWidget;
using testing_support::ReadAll;

namespace {

// The number edits of a window (the edit control; plain text fields and
// the fields of combo boxes are other line edits).
std::vector<EditWidget*> NumberEdits(QWidget& window) {
    std::vector<EditWidget*> edits;
    for (QLineEdit* l : window.findChildren<QLineEdit*>())
        if (auto* e = dynamic_cast<EditWidget*>(l); e && e->settings.mode != EditSettings::Mode::Text)
            edits.push_back(e);
    return edits;
}

// The text edits of a window that hold at most a number of characters.
std::vector<EditWidget*> LimitedTextEdits(QWidget& window) {
    std::vector<EditWidget*> edits;
    for (QLineEdit* l : window.findChildren<QLineEdit*>())
        if (auto* e = dynamic_cast<EditWidget*>(l);
            e && e->settings.mode == EditSettings::Mode::Text && e->settings.maxLength > 0)
            edits.push_back(e);
    return edits;
}

// The templates that hold such edits, each built on a window of its own.
std::set<UINT> TemplatesWith(std::vector<EditWidget*> (*edits)(QWidget&)) {
    std::set<UINT> found;
    for (UINT id : platform::gui::RegisteredDialogTemplates()) {
        platform::gui::DialogFrame probe(nullptr, nullptr, true);
        auto* layout = new QVBoxLayout(&probe);
        {
            platform::gui::TemplateBuilder builder(&probe, &probe, layout, id);
            platform::gui::FindDialogTemplate(id)(builder);
        }
        if (!edits(probe).empty()) found.insert(id);
    }
    return found;
}

// The three texts the sweep types into an edit: a value above its limit, a
// negative value where the edit takes none, and more digits than it holds.
std::vector<QString> RefusedTexts(const EditWidget& e) {
    const EditSettings& s = e.settings;
    const int decimals = s.mode == EditSettings::Mode::Integer ? 0 : std::max(0, s.decimals);
    std::vector<QString> texts{QString::number(e.HighLimit() + 1.0, 'f', decimals)};
    if (e.LowLimit() >= 0.0) texts.push_back("-5");
    texts.push_back(QString(s.maxLength > 0 ? s.maxLength + 1 : 20, '7'));
    return texts;
}

// Shows the frame's page of the template; the page shown.
CNVEditorPage& ShowPageOf(CNVEditorFrame& f, UINT templateId) {
    for (int i = 0; i < f.PageCount(); ++i)
        if (f.GetPage(i)->GetTemplateID() == templateId) f.ShowPage(i);
    return *f.GetPage(f.m_nPage);
}

// Every file under the folder with its bytes.
std::map<std::string, std::vector<unsigned char>> Files(const std::string& folder) {
    std::map<std::string, std::vector<unsigned char>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().string()] = ReadAll(entry.path().string());
    return files;
}

class TypedValuesTest : public ::testing::Test {
protected:
    TypedValuesTest() {
        seams.messages->takesFocus = true;
        doc.m_strTankaFolder = host.SetFolder("test");
        WriteTankaSet(host.SetFolder("test"));
    }

    // Types each refused text into every shown number edit of the page and
    // commits it the three ways a user does: Enter, Tab, and a click on the
    // button that would go on (OK, Next or Finish). Each time: one message,
    // the edit's last valid text and the focus back in it, the dialog still
    // open.
    void Sweep(CWnd& page, CDialog& top, int goOnButton) {
        int index = 0;  // of the edit on the page, for the trace
        for (EditWidget* e : NumberEdits(*page.GetSafeHwnd())) {
            ++index;
            if (!e->isVisible() || !e->isEnabled()) continue;
            visited.insert(static_cast<CDialog&>(page).GetTemplateID());
            const QString before = e->text();
            int way = 0;
            for (const QString& text : RefusedTexts(*e)) {
                SCOPED_TRACE(std::to_string(static_cast<CDialog&>(page).GetTemplateID()) + " edit " +
                             std::to_string(index) + " typed " + text.toStdString() + " way " + std::to_string(way));
                gui_test::Focus(e);
                e->selectAll();
                gui_test::Type(e, text.toStdString());
                EXPECT_EQ(e->text(), text);  // every character typed stays until the commit
                const std::size_t shown = seams.messages->calls.size();
                switch (way++ % 3) {
                case 0: gui_test::Key(e, Qt::Key_Return); break;
                case 1: gui_test::Key(e, Qt::Key_Tab); break;
                default: gui_test::Click(gui_test::Control(top, goOnButton)); break;
                }
                ASSERT_EQ(seams.messages->calls.size(), shown + 1);
                EXPECT_EQ(seams.messages->calls.back().text.rfind("入力範囲は\n", 0), 0u);
                EXPECT_EQ(e->text(), before);
                EXPECT_EQ(QApplication::focusWidget(), e);
                EXPECT_FALSE(top.HasEnded());
            }
        }
    }

    // Runs the editor with OK and nothing typed: every table file holds its
    // values.
    void OkOnce(CDialog& editor, UINT templateId) {
        seams.modal->Push(templateId, [](CDialog& d) { gui_test::Click(gui_test::Control(d, IDOK)); });
        editor.DoModal();
    }

    // Runs an editor frame: every page shown in turn and swept, then OK.
    template <class Frame>
    void SweepEditor(Frame& frame, UINT templateId) {
        seams.modal->Push(templateId, [&](CDialog& d) {
            auto& f = static_cast<CNVEditorFrame&>(d);
            for (int i = 0; i < f.PageCount(); ++i) {
                f.ShowPage(i);
                Sweep(*f.GetPage(i), d, IDOK);
            }
            gui_test::Click(gui_test::Control(d, IDOK));
        });
        EXPECT_EQ(frame.DoModal(), IDOK) << templateId;
    }

    testing_support::TestHost host;
    RecordingSeams seams;
    CNVMoneyWork doc;
    std::set<UINT> visited;  // the templates whose edits were swept
};

}  // namespace

TEST_F(TypedValuesTest, EveryNumberEditRefusesWhatItCannotHoldOnceAndNoFileChanges) {
    // The editors once with OK and nothing typed: every table file is
    // written with its values, so that the sweep below must leave each byte.
    auto editors = [&] {
        std::vector<std::pair<std::unique_ptr<CDialog>, UINT>> all;
        all.emplace_back(std::make_unique<CNVTankaHensyuDlg>(0, nullptr, &doc), tanka_ids::hensyu::kTemplate);
        all.emplace_back(std::make_unique<CNVMBoringBugaDlg>(nullptr), buga_ids::mboring::frame::kTemplate);
        all.emplace_back(std::make_unique<CNVBHBugaDlg>(0, nullptr), buga_ids::bh::frame::kTemplate);
        all.emplace_back(std::make_unique<CNVDownBugaDlg>(0, nullptr), buga_ids::down::frame::kTemplate);
        all.emplace_back(std::make_unique<CNVMDownBugaDlg>(0, nullptr), buga_ids::mdown::frame::kTemplate);
        all.emplace_back(std::make_unique<CNVSinsoBugaDlg>(0, nullptr), buga_ids::sinso::frame::kTemplate);
        return all;
    };
    for (auto& [dlg, id] : editors()) {
        seams.modal->Push(id, [](CDialog& d) { gui_test::Click(gui_test::Control(d, IDOK)); });
        EXPECT_EQ(dlg->DoModal(), IDOK);
    }
    const auto before = Files(host.DataFolder());
    seams.messages->calls.clear();
    for (auto& [dlg, id] : editors()) SweepEditor(*dlg, id);
    EXPECT_EQ(Files(host.DataFolder()), before);

    // The bulk-change amount: the steel-pipe page opens it; it hands back
    // no amount after the refusals.
    CNVTankaIkkatsuDlg ikkatsu;
    seams.modal->Push(tanka_ids::ikkatsu::kTemplate, [&](CDialog& d) {
        Sweep(d, d, IDOK);
        gui_test::Click(gui_test::Control(d, IDOK));
    });
    EXPECT_EQ(ikkatsu.DoModal(), IDOK);
    EXPECT_EQ(ikkatsu.m_nAmount, 0);

    // The print targets by rows.
    CNVInsatuTaisyouDlg targets;
    seams.modal->Push(small_ids::insatu_taisyou::kTemplate, [&](CDialog& d) {
        gui_test::Click(gui_test::Control(d, small_ids::insatu_taisyou::kRowsRadio));
        Sweep(d, d, IDOK);
    });
    targets.DoModal();
    CNVRenzokuGyouDlg rows;
    seams.modal->Push(small_ids::insatu_taisyou::kRenzokuGyouTemplate, [&](CDialog& d) { Sweep(d, d, IDOK); });
    rows.DoModal();

    // The wizard's pages, on piles whose pages show every edit: the simple
    // estimate shows the temporary-works cost, the boring machine leads on
    // to the method conditions with both joint counts.
    CNVPileData pile;
    pile.m_dLength = 10.0;
    pile.m_dHeadDepth = 0.0;
    doc.m_PileArray.push_back(&pile);
    doc.m_PileArray.m_nPileKind = 3;
    doc.m_nSekisanKind = 0;
    for (CNVSekisan* m : std::initializer_list<CNVSekisan*>{&doc.m_Kani, &doc.m_Boring, &doc.m_Down, &doc.m_BH,
                                                            &doc.m_MDown, &doc.m_Sinso}) {
        m->SetLayerDepth(0, 20.0);
        m->SetSoilKind(0, 1);
    }
    auto conditions = [&] {
        return std::make_tuple(doc.m_Kani.m_dSteelLength, doc.m_Kani.m_nKasetsuCost, doc.m_Down.m_dRodLength,
                               doc.m_BH.m_dHoursPerDay, doc.m_BH.m_byJointCount1, doc.m_BH.m_byJointCount2);
    };
    {
        CMyPropertySheet sheet(nullptr, &doc);
        const auto stored = conditions();
        seams.modal->Push(0, [&](CDialog&) {
            gui_test::Click(gui_test::Control(sheet, ID_WIZNEXT));
            gui_test::Click(gui_test::Control(sheet, ID_WIZNEXT));
            ASSERT_EQ(sheet.GetActivePage(), sheet.m_pKoukanPage.get());
            Sweep(*sheet.m_pKoukanPage, sheet, ID_WIZNEXT);
            gui_test::Click(gui_test::Control(*sheet.m_pKoukanPage, wizard::kKindBoringRadio));
            Sweep(*sheet.m_pKoukanPage, sheet, ID_WIZNEXT);
            gui_test::Click(gui_test::Control(sheet, ID_WIZNEXT));
            gui_test::Click(gui_test::Control(sheet, ID_WIZNEXT));
            ASSERT_EQ(sheet.GetActivePage(), sheet.m_pBashoPage.get());
            Sweep(*sheet.m_pBashoPage, sheet, ID_WIZFINISH);
        });
        sheet.DoModal();
        EXPECT_EQ(conditions(), stored);
    }
    doc.m_PileArray.clear();

    EXPECT_EQ(visited, TemplatesWith(NumberEdits));
}

// Every text edit with a maximum length (the wizard's memo, the name of a
// unit-price set) takes a longer text whole, typed or pasted, and refuses it
// on Enter, on Tab and on the button that goes on: one message with the
// length in UTF-16 units, the last text back, the focus in the edit, nothing
// stored. A text at the limit (a character beyond U+FFFF counting two) is
// stored whole.
TEST_F(TypedValuesTest, EveryTextEditRefusesALongerTextOnceAndStoresOneAtItsLimitWhole) {
    const std::string sets = host.DataFolder() + "/TANKA";
    doc.SetMemo("前のメモ");
    // Runs the window of the case; drive(window, top, goOn) on it, which
    // ends with a click on goOn.
    using Drive = std::function<void(CWnd&, CDialog&, int)>;
    struct Case {
        const char* what;
        UINT templateId;
        int edit;
        std::function<void(const Drive&)> run;
        std::function<std::string()> stored;  // what the window stored
    };
    const Case cases[] = {
        {"memo", wizard::kGenbaPage, wizard::kMemoEdit,
         [&](const Drive& drive) {
             CMyPropertySheet sheet(nullptr, &doc);
             seams.modal->Push(0, [&](CDialog&) { drive(*sheet.m_pGenbaPage, sheet, ID_WIZNEXT); });
             sheet.DoModal();
         },
         [&] { return doc.GetMemo(); }},
        {"name of a copied set", tanka_ids::ikkatsu::kTemplate, tanka_ids::ikkatsu::kNameEdit,
         [&](const Drive& drive) {
             CNVTankaKirikaeDlg manager;
             manager.SetTankaPath(host.SetFolder("test"));
             seams.modal->Push(tanka_ids::kirikae::kTemplate, [&](CDialog& d) {
                 seams.modal->Push(tanka_ids::ikkatsu::kTemplate, [&](CDialog& n) { drive(n, n, IDOK); });
                 gui_test::Click(gui_test::Control(d, 4));  // copy
                 gui_test::Click(gui_test::Control(d, IDCANCEL));
             });
             manager.DoModal();
         },
         [&] {
             std::string names;
             for (const std::string& name : tanka_sets::ListSetFolders(sets)) names += name + "\n";
             return names;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto files = Files(host.DataFolder());
        const std::string stored = c.stored();
        QString atLimit;
        seams.messages->calls.clear();
        c.run([&](CWnd& window, CDialog& top, int goOn) {
            visited.insert(static_cast<CDialog&>(window).GetTemplateID());
            auto* e = dynamic_cast<EditWidget*>(gui_test::Control(window, c.edit));
            ASSERT_NE(e, nullptr);
            const int limit = e->settings.maxLength;
            atLimit = QString(limit - 2, QChar(u'単')) + QString::fromUtf8("\xF0\x9F\x98\x80");
            ASSERT_EQ(atLimit.size(), limit);
            const QString before = e->text();
            int way = 0;
            for (bool paste : {false, true}) {
                for (int i = 0; i < 3; ++i, ++way) {
                    SCOPED_TRACE("way " + std::to_string(way));
                    gui_test::Focus(e);
                    e->selectAll();
                    QString longer = atLimit + "a";
                    if (paste) {
                        longer = atLimit + atLimit;
                        QApplication::clipboard()->setText(longer);
                        gui_test::Key(e, Qt::Key_V, Qt::ControlModifier);
                    } else {
                        gui_test::Type(e, atLimit.toStdString());
                        gui_test::Type(e, "a");  // a key past the limit
                    }
                    EXPECT_EQ(e->text().toStdString(), longer.toStdString());  // whole until the commit
                    EXPECT_FALSE(e->styleSheet().isEmpty());
                    const std::size_t shown = seams.messages->calls.size();
                    switch (i) {
                    case 0: gui_test::Key(e, Qt::Key_Return); break;
                    case 1: gui_test::Key(e, Qt::Key_Tab); break;
                    default: gui_test::Click(gui_test::Control(top, goOn)); break;
                    }
                    ASSERT_EQ(seams.messages->calls.size(), shown + 1);
                    EXPECT_EQ(seams.messages->calls.back().text, std::to_string(limit) + "文字以内で入力してください");
                    EXPECT_EQ(e->text().toStdString(), before.toStdString());
                    EXPECT_EQ(QApplication::focusWidget(), e);
                    EXPECT_FALSE(top.HasEnded());
                    EXPECT_EQ(c.stored(), stored);
                }
            }
            gui_test::Focus(e);
            e->selectAll();
            gui_test::Type(e, atLimit.toStdString());
            gui_test::Click(gui_test::Control(top, goOn));
        });
        EXPECT_EQ(seams.messages->calls.size(), 6u);
        if (c.templateId == wizard::kGenbaPage) {
            EXPECT_EQ(c.stored(), atLimit.toStdString());
        } else {
            // The copy under the whole name; nothing else changed.
            EXPECT_EQ(c.stored(), stored + atLimit.toStdString() + "\n");
            EXPECT_TRUE(tanka_sets::IsCompleteSet(sets + "/" + atLimit.toStdString()));
            std::filesystem::remove_all(sets + "/" + atLimit.toStdString());
        }
        EXPECT_EQ(Files(host.DataFolder()), files);
    }
    EXPECT_EQ(visited, TemplatesWith(LimitedTextEdits));

    // A longer memo that the host handed over is shown whole and stays whole,
    // without a word, when the user passes the page.
    std::string handed;
    for (int i = 0; i < 300; ++i) handed += "長";
    doc.SetMemo(handed);
    seams.messages->calls.clear();
    CMyPropertySheet sheet(nullptr, &doc);
    seams.modal->Push(0, [&](CDialog&) {
        QWidget* memo = gui_test::Control(*sheet.m_pGenbaPage, wizard::kMemoEdit);
        EXPECT_EQ(qobject_cast<QLineEdit*>(memo)->text().toStdString(), handed);
        gui_test::Focus(memo);
        gui_test::Click(gui_test::Control(sheet, ID_WIZNEXT));
        EXPECT_EQ(sheet.GetActivePage()->GetTemplateID(), wizard::kDosituPage);
    });
    sheet.DoModal();
    EXPECT_EQ(doc.GetMemo(), handed);
    EXPECT_TRUE(seams.messages->calls.empty());
}

// The values that the editors stored before: each is refused on OK with the
// range message in the edit's own decimals, OK is held once, and the next
// OK leaves the file as it was.
TEST_F(TypedValuesTest, EditorEditsRefuseOutOfRangeValuesAndOkLeavesTheFile) {
    using Make = std::function<std::unique_ptr<CDialog>()>;
    const Make mboring = [] { return std::make_unique<CNVMBoringBugaDlg>(nullptr); };
    const Make bh = [] { return std::make_unique<CNVBHBugaDlg>(0, nullptr); };
    const Make down = [] { return std::make_unique<CNVDownBugaDlg>(0, nullptr); };
    const Make sinso = [] { return std::make_unique<CNVSinsoBugaDlg>(0, nullptr); };
    const Make tanka = [this] { return std::make_unique<CNVTankaHensyuDlg>(0, nullptr, &doc); };
    struct Case {
        const char* what;
        Make make;
        UINT frame, page;
        int edit;
        const char* typed;
        const char* message;
        std::string file;
    };
    const std::string data = host.DataFolder() + "/", set = host.SetFolder("test") + "/";
    const Case cases[] = {
        {"H-section mortar loss", mboring, buga_ids::mboring::frame::kTemplate, buga_ids::mboring::nakazume::kTemplate,
         buga_ids::mboring::nakazume::kHBeamMortarLossRate, "3000000000", "入力範囲は\n-1.00～1.00です",
         data + "MBORING14.BUK"},
        {"boring sundries", mboring, buga_ids::mboring::frame::kTemplate, buga_ids::mboring::sekou2::kTemplate,
         buga_ids::mboring::sekou2::kMiscRate, "500", "入力範囲は\n0.0～100.0です", data + "MBORING14.BUK"},
        {"BH sundries", bh, buga_ids::bh::frame::kTemplate, buga_ids::bh::nakazume::kTemplate,
         buga_ids::bh::nakazume::kSundriesRate, "30000000.0", "入力範囲は\n0～99です", data + CNVBHBuga::kFileName},
        {"DTH sundries", down, buga_ids::down::frame::kTemplate, buga_ids::down::sekou2::kTemplate,
         buga_ids::down::sekou2::kMiscRate, "100", "入力範囲は\n0～99です", data + CNVDownBuga::kFileName},
        {"DTH sundries negative", down, buga_ids::down::frame::kTemplate, buga_ids::down::sekou2::kTemplate,
         buga_ids::down::sekou2::kMiscRate, "-5", "入力範囲は\n0～99です", data + CNVDownBuga::kFileName},
        {"deep foundation sundries", sinso, buga_ids::sinso::frame::kTemplate, buga_ids::sinso::kussaku3::kTemplate,
         buga_ids::sinso::kussaku3::kMiscRate, "100", "入力範囲は\n0～99です", data + CNVSKussakuBuga::kFileName},
        {"concrete, more digits than the field", tanka, tanka_ids::hensyu::kTemplate, tanka_ids::directz::kTemplate,
         tanka_ids::directz::kConcreteEdit, "3000000000", "入力範囲は\n1～999999です",
         set + CNVTankaDirectZ14::kFileName},
        {"mortar negative", tanka, tanka_ids::hensyu::kTemplate, tanka_ids::directz::kTemplate,
         tanka_ids::directz::kMortarSteelEdit, "-5", "入力範囲は\n1～999999です", set + CNVTankaDirectZ14::kFileName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OkOnce(*c.make(), c.frame);
        const auto before = ReadAll(c.file);
        seams.messages->calls.clear();
        auto dlg = c.make();
        seams.modal->Push(c.frame, [&](CDialog& d) {
            auto& f = static_cast<CNVEditorFrame&>(d);
            CNVEditorPage& page = ShowPageOf(f, c.page);
            ASSERT_EQ(page.GetTemplateID(), c.page);
            const std::string shown = EditText(page, c.edit);
            auto* e = qobject_cast<QLineEdit*>(gui_test::Control(page, c.edit));
            gui_test::Focus(e);
            e->selectAll();
            gui_test::Type(e, c.typed);
            EXPECT_EQ(EditText(page, c.edit), c.typed);  // no digit or sign dropped
            EXPECT_FALSE(e->styleSheet().isEmpty());     // marked red while typed
            gui_test::Click(gui_test::Control(d, IDOK));
            EXPECT_FALSE(d.HasEnded());
            ASSERT_EQ(seams.messages->calls.size(), 1u);
            EXPECT_EQ(seams.messages->calls[0].text, c.message);
            EXPECT_EQ(EditText(page, c.edit), shown);
            EXPECT_TRUE(e->styleSheet().isEmpty());
            EXPECT_EQ(QApplication::focusWidget(), e);
            gui_test::Click(gui_test::Control(d, IDOK));
        });
        EXPECT_EQ(dlg->DoModal(), IDOK);
        EXPECT_EQ(ReadAll(c.file), before);
    }
}

// A cell left with a refused value for OK or a page button, by a click or
// the button's access key: the message once, the focus back in the refused
// cell, the editor open on the same page; the next OK writes what the files
// held.
TEST_F(TypedValuesTest, ARefusedCellHoldsOkAndThePageButtons) {
    using Make = std::function<std::unique_ptr<CDialog>()>;
    const Make tanka = [this] { return std::make_unique<CNVTankaHensyuDlg>(0, nullptr, &doc); };
    const Make mboring = [] { return std::make_unique<CNVMBoringBugaDlg>(nullptr); };
    const Make bh = [] { return std::make_unique<CNVBHBugaDlg>(0, nullptr); };
    const Make sinso = [] { return std::make_unique<CNVSinsoBugaDlg>(0, nullptr); };
    struct Case {
        const char* what;
        Make make;
        UINT frame, page;
        int grid;
        long col, row;
        const char* typed;
        int button;      // OK or a page's radio button
        Qt::Key access;  // the button's access key, or 0 for a click
    };
    namespace ti = tanka_ids;
    namespace bi = buga_ids;
    const Case cases[] = {
        {"H-section price, OK", tanka, ti::hensyu::kTemplate, ti::hkou::kTemplate, ti::hkou::kGrid, 1, 1, "5000", IDOK,
         Qt::Key(0)},
        {"H-section price, page", tanka, ti::hensyu::kTemplate, ti::hkou::kTemplate, ti::hkou::kGrid, 1, 1, "5000",
         ti::hensyu::kJinkenButton, Qt::Key(0)},
        {"H-section price, page by key", tanka, ti::hensyu::kTemplate, ti::hkou::kTemplate, ti::hkou::kGrid, 1, 1,
         "5000", ti::hensyu::kJinkenButton, Qt::Key_D},
        {"machine cost, OK", tanka, ti::hensyu::kTemplate, ti::kikaison::kTemplate, ti::kikaison::kGrid, 2, 1,
         "200000000", IDOK, Qt::Key(0)},
        {"boring crew, OK", mboring, bi::mboring::frame::kTemplate, bi::mboring::sekou1::kTemplate,
         bi::mboring::sekou1::kCrew, 1, 1, "50", IDOK, Qt::Key(0)},
        {"BH filling time, OK", bh, bi::bh::frame::kTemplate, bi::bh::nakazume::kTemplate, bi::bh::nakazume::kFillTime,
         1, 2, "100", IDOK, Qt::Key(0)},
        {"deep-foundation crew, page", sinso, bi::sinso::frame::kTemplate, bi::sinso::kussaku1::kTemplate,
         bi::sinso::kussaku1::kCrew, 1, 1, "12", bi::sinso::frame::kKussaku2Button, Qt::Key(0)},
        {"deep-foundation crew, page by key", sinso, bi::sinso::frame::kTemplate, bi::sinso::kussaku1::kTemplate,
         bi::sinso::kussaku1::kCrew, 1, 1, "12", bi::sinso::frame::kKussaku2Button, Qt::Key_B},
    };
    // The user closes the message with Enter, a key press of the box's own.
    seams.messages->whileShown = [] {
        QWidget box;
        QTest::keyClick(&box, Qt::Key_Return);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OkOnce(*c.make(), c.frame);
        const auto before = Files(host.DataFolder());
        seams.messages->calls.clear();
        auto dlg = c.make();
        seams.modal->Push(c.frame, [&](CDialog& d) {
            auto& f = static_cast<CNVEditorFrame&>(d);
            CNVEditorPage& page = ShowPageOf(f, c.page);
            ASSERT_EQ(page.GetTemplateID(), c.page);
            const int shownPage = f.m_nPage;
            GridWidget* g = GridOf(page, c.grid);
            const std::string kept = CellText(page, c.grid, c.col, c.row);
            gui_test::TypeInCell(g, c.col, c.row, c.typed, false);
            if (c.access) {
                gui_test::KeyToFocus(c.access, Qt::AltModifier);
                QTest::qWait(250);  // a button pressed by its access key clicks a moment later
            } else {
                gui_test::Click(gui_test::Control(d, c.button));
            }
            ASSERT_EQ(seams.messages->calls.size(), 1u);
            EXPECT_EQ(seams.messages->calls[0].text.rfind("入力範囲は\n", 0), 0u);
            EXPECT_FALSE(d.HasEnded());
            EXPECT_EQ(f.m_nPage, shownPage);
            EXPECT_TRUE(f.GetPage(shownPage)->IsWindowVisible());
            EXPECT_EQ(CellText(page, c.grid, c.col, c.row), kept);
            EXPECT_TRUE(g->hasFocus());
            EXPECT_EQ(g->currentIndex(), g->model()->index(int(c.row - 1), int(c.col - 1)));
            gui_test::Click(gui_test::Control(d, IDOK));
        });
        EXPECT_EQ(dlg->DoModal(), IDOK);
        EXPECT_EQ(seams.messages->calls.size(), 1u);
        EXPECT_EQ(Files(host.DataFolder()), before);
    }
}

// Enter in the bulk-change amount: a refused amount is told once and the
// focus stays in the field, so that the next digits go there.
TEST_F(TypedValuesTest, BulkChangeAmountRefusedByEnterKeepsTheFocus) {
    CNVTankaIkkatsuDlg dlg;
    seams.modal->Push(tanka_ids::ikkatsu::kTemplate, [&](CDialog& d) {
        QWidget* amount = gui_test::Control(d, tanka_ids::ikkatsu::kAmountEdit);
        gui_test::Focus(amount);
        gui_test::Type(amount, "3000000000");
        gui_test::Key(amount, Qt::Key_Return);
        ASSERT_EQ(seams.messages->calls.size(), 1u);
        EXPECT_EQ(seams.messages->calls[0].text, "入力範囲は\n-99999999～99999999です");
        EXPECT_EQ(QApplication::focusWidget(), amount);
        gui_test::KeyToFocus(Qt::Key_End);
        gui_test::Type(QApplication::focusWidget(), "-500");
        gui_test::KeyToFocus(Qt::Key_Return);  // on to OK
        gui_test::KeyToFocus(Qt::Key_Return);
        EXPECT_TRUE(d.HasEnded());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nAmount, -500);
    EXPECT_EQ(seams.messages->calls.size(), 1u);
}
