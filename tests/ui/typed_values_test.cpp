// The wizard's keyboard path: a value typed into an edit is stored as typed
// or refused once with the range message, the focus back in the edit; after
// a page change Enter goes on (never back unless "< 戻る" was chosen on that
// page); a refused soil depth leaves the grid ready for the next entry.
#include "ui/prop_basho14_dlg.h"
#include "ui/prop_dositu.h"
#include "ui/prop_koukan_pages.h"
#include "ui/wizard_ids.h"
#include "wizard_fixture.h"

using namespace wizard_test;

namespace {

class TypedValuesTest : public WizardTest {
protected:
    TypedValuesTest() { seams.messages->takesFocus = true; }
    // A pile under one classified layer deep enough for Next.
    void Site(int pileKind, int sekisanKind) {
        SetKinds(pileKind, sekisanKind);
        AddPile(18.0, 0.0);
        SetLayer(0, 30.0, 2);
    }
    // A BH site whose fifth layer holds 硬岩 and no depth.
    void HardRockWithoutDepth() {
        piles.clear();
        doc.m_PileArray.clear();
        SetKinds(1, 8);
        AddPile(20.0, 0.0);
        for (int i = 0; i < 4; ++i) SetLayer(i, 10.0 + 5.0 * i, 2);
        SetLayer(4, -1.0, 8);
    }
    // Next to the soil page; its grid (none when the page is not reached).
    static platform::gui::GridWidget* SoilGrid(CMyPropertySheet& s) {
        Next(s);
        return ActiveTemplate(s) == 301u ? s.m_pDosituPage->m_Grid.Grid() : nullptr;
    }
    static void AccessKey(Qt::Key key) {
        gui_test::KeyToFocus(key, Qt::AltModifier);
        QTest::qWait(250);  // a button pressed by its access key clicks a moment later
    }
};

}  // namespace

TEST_F(TypedValuesTest, ARefusedEditIsToldOnceAndKeepsItsValueAndTheFocus) {
    struct Case {
        const char* what;
        int pileKind, sekisanKind;
        UINT page;
        int edit;
        const char* typed;
        Qt::Key key;
        const char* message;
    };
    const Case cases[] = {
        {"temporary cost negative", 1, 0, 438, wizard::kKasetsuEdit, "-5", Qt::Key_Tab, "入力範囲は\n0～999999999です"},
        {"temporary cost too large, Enter", 1, 0, 438, wizard::kKasetsuEdit, "3000000000", Qt::Key_Return,
         "入力範囲は\n0～999999999です"},
        {"rod length too large, Enter", 0, 8, 439, wizard::kRodLengthEdit, "3000000000", Qt::Key_Return,
         "入力範囲は\n0.1～99.9です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        piles.clear();
        doc.m_PileArray.clear();
        Site(c.pileKind, c.sekisanKind);
        doc.m_Kani.m_nKasetsuCost = 120000;
        doc.m_Down.m_dRodLength = 3.0;
        seams.messages->calls.clear();
        Run([&](CMyPropertySheet& s) {
            ASSERT_TRUE(GoTo(s, c.page));
            CNVPropertyPage& p = *static_cast<CNVPropertyPage*>(s.GetActivePage());
            auto* e = qobject_cast<QLineEdit*>(W(p, c.edit));
            const QString before = e->text();
            gui_test::Focus(e);
            e->selectAll();
            gui_test::Type(e, c.typed);
            EXPECT_EQ(e->text().toStdString(), c.typed);
            gui_test::Key(e, c.key);
            ASSERT_EQ(seams.messages->calls.size(), 1u);
            EXPECT_EQ(seams.messages->calls[0].text, c.message);
            EXPECT_EQ(e->text(), before);
            EXPECT_EQ(QApplication::focusWidget(), e);
            EXPECT_FALSE(s.HasEnded());
            EXPECT_EQ(ActiveTemplate(s), c.page);
            Close(s);
        });
        EXPECT_EQ(doc.m_Kani.m_nKasetsuCost, 120000);
        EXPECT_DOUBLE_EQ(doc.m_Down.m_dRodLength, 3.0);
    }
}

// "< 戻る" chosen on page 439 turns back once; on the page that Next then
// shows, Enter goes on and finishes.
TEST_F(TypedValuesTest, AfterAPageChangeEnterGoesOnWhateverHeldTheFocus) {
    struct Case {
        const char* what;
        std::function<void(CMyPropertySheet&)> back;
    };
    const Case cases[] = {
        {"click on < 戻る", [](CMyPropertySheet& s) { Back(s); }},
        {"Shift+Tab onto < 戻る, Enter",
         [](CMyPropertySheet& s) {
             for (int i = 0; i < 30 && QApplication::focusWidget() != W(s, ID_WIZBACK); ++i)
                 gui_test::KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
             ASSERT_EQ(QApplication::focusWidget(), W(s, ID_WIZBACK));
             gui_test::KeyToFocus(Qt::Key_Return);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        piles.clear();
        doc.m_PileArray.clear();
        Site(0, 8);
        EXPECT_EQ(Run([&](CMyPropertySheet& s) {
                      s.GetSafeHwnd()->activateWindow();
                      ASSERT_TRUE(GoTo(s, 439));
                      c.back(s);
                      ASSERT_EQ(ActiveTemplate(s), 360u);
                      AccessKey(Qt::Key_N);
                      ASSERT_EQ(ActiveTemplate(s), 439u);
                      EXPECT_EQ(QApplication::focusWidget(), W(s, ID_WIZFINISH));
                      gui_test::KeyToFocus(Qt::Key_Return);
                      EXPECT_TRUE(s.HasEnded());
                      if (!s.HasEnded()) Close(s);
                  }),
                  IDOK);
    }
}

// H-section site: a depth refused on the soil page leaves the grid with the
// focus; the next digits and Enter store the depth and never turn the page.
TEST_F(TypedValuesTest, AfterARefusedDepthTheNextEntryIsStoredAndThePageStays) {
    struct Case {
        const char* what;
        bool mouse;  // the cell reached by a click, or by the keys from the row above
    };
    const Case cases[] = {{"click", true}, {"keys", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HardRockWithoutDepth();
        seams.messages->calls.clear();
        Run([&](CMyPropertySheet& s) {
            platform::gui::GridWidget* g = SoilGrid(s);
            ASSERT_TRUE(g);
            // On the desktop the box, closing after the cell editor has
            // gone, hands the focus to the sheet's first control, "< 戻る".
            seams.messages->whileShown = [&] { W(s, ID_WIZBACK)->setFocus(Qt::ActiveWindowFocusReason); };
            if (c.mouse) {
                gui_test::ClickCell(g, 1, 5);
            } else {
                gui_test::ClickCell(g, 1, 4);
                gui_test::KeyToFocus(Qt::Key_Down);
            }
            gui_test::KeyToFocus(Qt::Key_4);
            gui_test::KeyToFocus(Qt::Key_Return);
            ASSERT_EQ(seams.messages->calls.size(), 1u);
            EXPECT_EQ(seams.messages->calls[0].text, "入力範囲は\n25.01～999.99です");
            gui_test::KeyToFocus(Qt::Key_3);
            gui_test::KeyToFocus(Qt::Key_0);
            gui_test::KeyToFocus(Qt::Key_Return);
            EXPECT_EQ(ActiveTemplate(s), 301u);
            EXPECT_EQ(seams.messages->calls.size(), 1u);
            seams.messages->whileShown = nullptr;
            Close(s);
        });
        EXPECT_DOUBLE_EQ(doc.m_BH.GetLayerDepth(4), 30.0);
    }
}

// A depth refused when a wizard button takes the focus from its cell, by a
// click or the access key (the soil page has no Finish): the message once, the page stays with the focus
// back in the refused cell, nothing stored.
TEST_F(TypedValuesTest, ARefusedDepthHoldsTheWizardButtons) {
    struct Case {
        const char* what;
        int button;
        Qt::Key access;  // or 0 for a click
    };
    const Case cases[] = {
        {"Next", ID_WIZNEXT, Qt::Key(0)},
        {"Next by key", ID_WIZNEXT, Qt::Key_N},
        {"Back", ID_WIZBACK, Qt::Key(0)},
        {"Back by key", ID_WIZBACK, Qt::Key_B},
    };
    // The user closes the message with Enter, a key press of the box's own.
    seams.messages->whileShown = [] {
        QWidget box;
        QTest::keyClick(&box, Qt::Key_Return);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HardRockWithoutDepth();
        seams.messages->calls.clear();
        Run([&](CMyPropertySheet& s) {
            platform::gui::GridWidget* g = SoilGrid(s);
            ASSERT_TRUE(g);
            gui_test::TypeInCell(g, 1, 5, "4", false);
            if (c.access)
                AccessKey(c.access);
            else
                gui_test::Click(W(s, c.button));
            ASSERT_EQ(seams.messages->calls.size(), 1u);
            EXPECT_EQ(seams.messages->calls[0].text, "入力範囲は\n25.01～999.99です");
            EXPECT_EQ(ActiveTemplate(s), 301u);
            EXPECT_FALSE(s.HasEnded());
            EXPECT_TRUE(g->hasFocus());
            EXPECT_EQ(g->currentIndex(), g->model()->index(4, 0));
            Close(s);
        });
        EXPECT_DOUBLE_EQ(doc.m_BH.GetLayerDepth(4), -1.0);
    }
}
