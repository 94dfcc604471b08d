// The wizard itself and its site page: the pages by pile kind, the forced
// estimation kind, the hidden Cancel button and the memo.
#include "engine/money_work.h"
#include "ui/mavo_genba_dlg.h"
#include "ui/wizard_ids.h"
#include "wizard_fixture.h"

using namespace wizard_test;

TEST_F(WizardTest, PagesFollowThePileKindAndTheKindIsForcedToSuitIt) {
    struct Case {
        int pileKind, kindIn;
        std::vector<UINT> pages;
        int kindOut;
    };
    const Case cases[] = {
        {0, 10, {338, 301, 438, 360, 439}, 8}, {1, 10, {338, 301, 438, 439}, 8},
        {1, 9, {338, 301, 438, 439}, 9},       {2, 0, {338, 301, 438, 360, 439}, 0},
        {3, 10, {338, 301, 438, 360, 439}, 8}, {4, 9, {338, 301, 440, 439}, 10},
        {4, 10, {338, 301, 440, 439}, 10},     {7, 9, {338, 301}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pileKind);
        SetKinds(c.pileKind, c.kindIn);
        CMyPropertySheet sheet(nullptr, &doc);
        std::vector<UINT> pages;
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            pages.push_back(sheet.GetPage(i)->GetTemplateID());
            EXPECT_EQ(static_cast<CNVPropertyPage*>(sheet.GetPage(i))->m_pDoc, &doc);
        }
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(doc.m_nSekisanKind, c.kindOut);  // before any page shows
        EXPECT_TRUE(sheet.IsWizard());
    }
}

TEST_F(WizardTest, SitePageShowsTheHostTextsAndTheMemoReachesTheConditions) {
    SetKinds(1, 8);
    doc.m_PileArray.m_strGenbaName = "○○地区地すべり対策";
    doc.m_PileArray.m_strSokusenName = "測線Ａ－１";
    doc.m_PileArray.m_strBikou = "第２期";
    doc.SetMemo("旧メモ");
    EXPECT_EQ(Run([&](CMyPropertySheet& s) {
                  CNVMavoGenbaDlg& page = *s.m_pGenbaPage;
                  EXPECT_EQ(ActiveTemplate(s), 338u);
                  EXPECT_EQ(s.GetWindowText(), "Wizard");
                  EXPECT_FALSE(s.GetDlgItem(IDCANCEL)->IsWindowVisible());
                  EXPECT_EQ(Buttons(s), "N");
                  EXPECT_EQ(page.GetDlgItemText(wizard::kGenbaText), "○○地区地すべり対策");
                  EXPECT_EQ(page.GetDlgItemText(wizard::kSokusenText), "測線Ａ－１");
                  EXPECT_EQ(page.GetDlgItemText(wizard::kBikouText), "第２期");
                  EXPECT_EQ(page.m_MemoEdit.GetTextValue(), "旧メモ");
                  RenderPage(s, "wizard_338");
                  TypeEdit(page, wizard::kMemoEdit, "試算その２");
                  EXPECT_EQ(doc.GetMemo(), "試算その２");  // stored when the value is committed
                  gui_test::Key(W(page, wizard::kMemoEdit), Qt::Key_Escape);
                  EXPECT_FALSE(s.HasEnded());  // Esc does not end the wizard
                  Next(s);
                  EXPECT_EQ(ActiveTemplate(s), 301u);
                  Close(s);
              }),
              IDCANCEL);
    // Cancelled on a later page: what the site page stored stays stored.
    EXPECT_EQ(doc.GetSekisanJouken().m_strMemo, "試算その２");
}

// The keyboard path through the wizard of a single pipe: Enter on the site
// page and the soil page, a method by its access key, then the access key of
// Next twice. Enter on the last page finishes, however it was reached; the
// sheet keeps one size over all its pages.
TEST_F(WizardTest, EnterOnTheLastPageFinishesAfterNextByItsAccessKeyAndTheSizeStays) {
    SetKinds(0, 8);
    AddPile(18.0, 0.0);
    SetLayer(0, 30.0, 2);
    std::vector<QSize> sizes;
    std::vector<UINT> visited;
    auto note = [&](CMyPropertySheet& s) {
        QCoreApplication::processEvents();
        sizes.push_back(s.GetSafeHwnd()->size());
        visited.push_back(ActiveTemplate(s));
    };
    auto accessKey = [](Qt::Key key) {
        gui_test::KeyToFocus(key, Qt::AltModifier);
        QTest::qWait(250);  // a button pressed by its access key clicks a moment later
    };
    EXPECT_EQ(Run([&](CMyPropertySheet& s) {
                  s.GetSafeHwnd()->activateWindow();
                  note(s);
                  gui_test::KeyToFocus(Qt::Key_Return);
                  note(s);
                  gui_test::KeyToFocus(Qt::Key_Return);
                  note(s);
                  accessKey(Qt::Key_D);  // the boring machine
                  accessKey(Qt::Key_N);
                  note(s);
                  accessKey(Qt::Key_N);
                  note(s);
                  ASSERT_EQ(ActiveTemplate(s), 439u);
                  gui_test::KeyToFocus(Qt::Key_Return);
                  QCoreApplication::processEvents();
                  if (!s.HasEnded()) Close(s);
              }),
              IDOK);
    EXPECT_EQ(visited, (std::vector<UINT>{338, 301, 438, 360, 439}));
    for (const QSize& size : sizes) EXPECT_EQ(size, sizes.front());
}
