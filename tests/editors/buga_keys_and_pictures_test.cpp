// Keys on the productivity editors' pages (the arrows, F1, F3) and pictures
// of every frame with each of its pages.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include "bugaed_test_util.h"
#include "editors/buga_bh_dlg.h"
#include "editors/buga_down_dlg.h"
#include "editors/buga_ids.h"
#include "editors/buga_mboring_dlg.h"
#include "editors/buga_mdown_dlg.h"
#include "editors/buga_neji_dlg.h"
#include "editors/buga_sinso_dlg.h"
#include "platform/gui/widgets.h"

using namespace bugaed_test;
using gui_test::Control;
using namespace buga_ids;

namespace {

// The constructor adds the help files to the host before each test body runs, so that F1 has help
// to open.
class EditorKeysTest : public ::testing::Test {
protected:
    EditorKeysTest() { host.AddHelpFiles(); }
    testing_support::TestHost host;
    RecordingSeams seams;
};

// The position of a button in radios is also the index of its page, which the loops rely on when
// they call ShowPage. Each call of run builds a new dialog and shows it modally, so the script for
// templateId has to be queued first.
struct Editor {
    const char* name;
    UINT templateId;
    std::vector<int> radios;
    std::function<INT_PTR()> run;
};

// The frames of the paged productivity editors, with their page buttons.
const std::vector<Editor>& PagedEditors() {
    // Built once and handed out by reference, so the scripts may refer to its entries while a
    // dialog runs.
    static const std::vector<Editor> editors = {
        {"mboring",
         mboring::frame::kTemplate,
         {mboring::frame::kSekou1Button, mboring::frame::kSekou2Button, mboring::frame::kNakazumeButton,
          mboring::frame::kSyoumouButton},
         [] { return CNVMBoringBugaDlg(nullptr).DoModal(); }},
        {"bh",
         bh::frame::kTemplate,
         {bh::frame::kSekou1Button, bh::frame::kSekou2Button, bh::frame::kNakazumeButton, bh::frame::kSyoumouButton},
         [] { return CNVBHBugaDlg(0, nullptr).DoModal(); }},
        {"mdown",
         mdown::frame::kTemplate,
         {mdown::frame::kSekou1Button, mdown::frame::kSekou2Button},
         [] { return CNVMDownBugaDlg(0, nullptr).DoModal(); }},
        {"down",
         down::frame::kTemplate,
         {down::frame::kSekou1Button, down::frame::kSekou2Button},
         [] { return CNVDownBugaDlg(0, nullptr).DoModal(); }},
        {"sinso",
         sinso::frame::kTemplate,
         {sinso::frame::kKussaku1Button, sinso::frame::kKussaku2Button, sinso::frame::kKussaku3Button,
          sinso::frame::kGrautButton, sinso::frame::kKumitateButton},
         [] { return CNVSinsoBugaDlg(0, nullptr).DoModal(); }},
    };
    return editors;
}

}  // namespace

TEST_F(EditorKeysTest, ArrowsInsideAGridMoveItsActiveCellOnTheCheckedPages) {
    CNVMDownBugaDlg dlg(0, nullptr);
    seams.modal->Push(mdown::frame::kTemplate, [](CDialog& d) {
        for (int n : {0, 1}) {
            CNVEditorPage& page = ShowPage(d, n == 0 ? mdown::frame::kSekou1Button : mdown::frame::kSekou2Button, n);
            GridWidget* g = GridOf(page, n == 0 ? mdown::sekou1::kPipeDays : mdown::sekou2::kHSteelDays);
            // From row 2, Down leads to 3 and the two Ups back to 1, so neither edge of the grid
            // is involved in the result.
            gui_test::ClickCell(g, 2, 2);
            gui_test::KeyToFocus(Qt::Key_Down);
            EXPECT_EQ(g->ActiveRow(), 3);
            gui_test::KeyToFocus(Qt::Key_Up);
            gui_test::KeyToFocus(Qt::Key_Up);
            EXPECT_EQ(g->ActiveRow(), 1);
            // The focus may sit on the grid or on a widget inside it. isAncestorOf is false for
            // the widget itself, hence the second comparison.
            EXPECT_TRUE(g->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == g);
        }
    });
    dlg.DoModal();
}

TEST_F(EditorKeysTest, DownInAnEditMovesToTheNextControlWhenAnEditWasRemembered) {
    CNVDownBugaDlg dlg(0, nullptr);
    seams.modal->Push(down::frame::kTemplate, [](CDialog& d) {
        CNVEditorPage& page = ShowPage(d, down::frame::kSekou2Button, 1);
        TypeInEdit(page, down::sekou2::kMortarFillLossRate, "0.5");  // the change event remembers the edit
        // Typing comes first because it leaves an edit remembered; the focus is then set
        // explicitly, so Down starts from a known control.
        gui_test::Focus(Control(page, down::sekou2::kMortarFillLossRate));
        gui_test::KeyToFocus(Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), Control(page, down::sekou2::kMortarLossRate));
    });
    dlg.DoModal();
}

TEST_F(EditorKeysTest, BoringPagesUseTheBaseKeys) {
    CNVMBoringBugaDlg dlg(nullptr);
    seams.modal->Push(mboring::frame::kTemplate, [](CDialog& d) {
        // The first page is shown when the frame opens, so it is used without pressing a button.
        CNVEditorPage& page = *static_cast<CNVEditorFrame&>(d).GetPage(0);
        GridWidget* crew = GridOf(page, mboring::sekou1::kCrew);
        GridWidget* setup = GridOf(page, mboring::sekou1::kSetupDays);
        gui_test::ClickCell(setup, 1, 2);
        gui_test::KeyToFocus(Qt::Key_F3);  // no meaning here
        // The key must leave the cell's text alone, unlike in the crew grid of the bh editor.
        EXPECT_NE(CellText(page, mboring::sekou1::kSetupDays, 1, 2), "");
        gui_test::KeyToFocus(Qt::Key_Up);  // to the previous control, even from inside a grid
        // The opposite of the mdown pages, where Up moves the active cell and the focus stays in
        // the grid.
        EXPECT_FALSE(setup->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == setup);
        // Up has moved the focus elsewhere, so a click puts it back into a grid before F1 is sent
        // to it.
        gui_test::ClickCell(crew, 1, 1);
        gui_test::KeyToFocus(Qt::Key_F1);
    });
    dlg.DoModal();
    // F1 pressed inside a grid must reach the page's help once; the recorded calls are checked
    // after the dialog has closed.
    ASSERT_EQ(seams.desktop->help.size(), 1u);
    EXPECT_EQ(seams.desktop->help[0].context, 0x20000u + 320u);
}

TEST_F(EditorKeysTest, F3EmptiesTheActiveCellOnlyInTheGridsThatHaveIt) {
    CNVBHBugaDlg dlg(0, nullptr);
    seams.modal->Push(bh::frame::kTemplate, [](CDialog& d) {
        CNVEditorPage& page = *static_cast<CNVEditorFrame&>(d).GetPage(0);
        gui_test::ClickCell(GridOf(page, bh::sekou1::kCrew), 2, 1);
        gui_test::KeyToFocus(Qt::Key_F3);
        EXPECT_EQ(CellText(page, bh::sekou1::kCrew, 2, 1), "");
        // A second grid on the same page, which shows that F3 depends on the grid and not on the
        // page.
        gui_test::ClickCell(GridOf(page, bh::sekou1::kSetTime), 1, 1);
        gui_test::KeyToFocus(Qt::Key_F3);
        EXPECT_NE(CellText(page, bh::sekou1::kSetTime, 1, 1), "");
    });
    dlg.DoModal();
}

// The page buttons are push buttons that stay pressed while their page is
// shown: one pressed at a time, pressed by a click, and a page shown per
// pressed button.
TEST_F(EditorKeysTest, PageButtonsArePushButtonsThatStayPressedForTheirPage) {
    for (const Editor& e : PagedEditors()) {
        seams.modal->Push(e.templateId, [&e](CDialog& d) {
            // qobject_cast gives null for any other kind of widget, so the assertion below also
            // checks that the control is a push button.
            auto button = [&](int id) { return qobject_cast<QPushButton*>(Control(d, id)); };
            for (int id : e.radios) {
                ASSERT_TRUE(button(id)) << e.name << " " << id;
                EXPECT_TRUE(button(id)->isCheckable()) << e.name << " " << id;
                // On opening, the first page's button is pressed and the others are not.
                EXPECT_EQ(button(id)->isChecked(), id == e.radios.front()) << e.name << " " << id;
            }
            // Last, first, last: each step changes the page, since the frame opens on the first
            // one. With four pages the indexes are 3, 0, 3.
            for (std::size_t i : {e.radios.size() - 1, std::size_t(0), e.radios.size() - 1}) {
                CNVEditorPage& page = ShowPage(d, e.radios[i], int(i));
                // Looks at all buttons after each switch, so a button that stayed pressed beside
                // the new one is found too.
                for (std::size_t j = 0; j < e.radios.size(); ++j)
                    EXPECT_EQ(button(e.radios[j])->isChecked(), i == j) << e.name << " " << i << " " << j;
                EXPECT_TRUE(page.GetSafeHwnd()->isVisible()) << e.name << " " << i;
            }
            // Clicking the pressed button keeps it pressed.
            gui_test::Click(Control(d, e.radios.back()));
            // A checkable button standing alone would be released by this second click.
            EXPECT_TRUE(button(e.radios.back())->isChecked()) << e.name;
        });
        // Runs the script queued above, while e is still valid for its reference.
        e.run();
    }
    EXPECT_TRUE(seams.modal->mismatches.empty());
}

// Page 428: the heading grids stand exactly over the crew grid, as one
// table: "公称径(m)" and "工法" over the row headers, each diameter over its
// column, A and B over one column each and C over the last two.
TEST_F(EditorKeysTest, SinsoHeadingsStandOverTheCrewColumns) {
    CNVSinsoBugaDlg dlg(0, nullptr);
    seams.modal->Push(sinso::frame::kTemplate, [](CDialog& d) {
        CNVEditorPage& page = *static_cast<CNVEditorFrame&>(d).GetPage(0);
        // Lets pending layout events finish, as the positions measured below are otherwise not
        // final.
        QCoreApplication::processEvents();
        GridWidget* crew = GridOf(page, sinso::kussaku1::kCrew);
        GridWidget* methods = GridOf(page, sinso::kussaku1::kMethodHeader);
        GridWidget* diameters = GridOf(page, sinso::kussaku1::kDiameterHeader);
        ASSERT_TRUE(crew && methods && diameters);
        // Left and right screen edges of a crew column (-1: the row headers)
        // and of a heading section.
        using Edges = std::pair<int, int>;
        // Returns the left edge of the first column and the right edge of the last, in screen
        // coordinates because the three grids are separate widgets. For the columns 2 and 3 under
        // C this gives one span across both.
        auto crewEdges = [&](int first, int last) {
            auto edges = [&](int c) -> Edges {
                // The row headers are not a column of the grid, so their edges come from the
                // vertical header.
                if (c < 0) {
                    const int x = crew->verticalHeader()->mapToGlobal(QPoint(0, 0)).x();
                    return {x, x + crew->verticalHeader()->width()};
                }
                // columnViewportPosition counts from the viewport, which begins after the row
                // headers, so it is mapped from there and not from the grid.
                const int x = crew->viewport()->mapToGlobal(QPoint(crew->columnViewportPosition(c), 0)).x();
                return {x, x + crew->columnWidth(c)};
            };
            return Edges{edges(first).first, edges(last).second};
        };
        // The heading texts are sections of each heading grid's own horizontal header, so that
        // header is measured rather than any cells.
        auto headingEdges = [](GridWidget* g, int section) {
            QHeaderView* h = g->horizontalHeader();
            const int x = h->mapToGlobal(QPoint(h->sectionViewportPosition(section), 0)).x();
            return Edges{x, x + h->sectionSize(section)};
        };
        // Ties one heading section to the crew columns it must cover; firstCol and lastCol are
        // equal unless the heading spans several.
        struct Case {
            GridWidget* heading;
            int section;
            const char* text;
            int firstCol, lastCol;  // crew columns (0-based), -1 the row headers
        };
        const Case cases[] = {
            {methods, 0, "工法", -1, -1},
            {methods, 1, "A工法", 0, 0},
            {methods, 2, "B工法", 1, 1},
            {methods, 3, "C工法", 2, 3},
            {diameters, 0, "公称径(m)", -1, -1},
            {diameters, 1, "1.5以上4.0以下", 0, 0},
            {diameters, 2, "2.5以上7.5以下", 1, 1},
            {diameters, 3, "1.5以上2.5以下", 2, 2},
            {diameters, 4, "2.5超え4.5以下", 3, 3},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            // The text is checked along with the position, so that two headings in swapped places
            // cannot pass.
            EXPECT_EQ(c.heading->model()->headerData(c.section, Qt::Horizontal).toString().toStdString(), c.text);
            EXPECT_EQ(headingEdges(c.heading, c.section), crewEdges(c.firstCol, c.lastCol));
        }
        // No heading beyond the crew grid; the grids end at the same edge.
        EXPECT_EQ(methods->horizontalHeader()->count(), 4);
        // One section over the row headers and one for each of the four crew columns; the methods
        // have one fewer because C covers two columns.
        EXPECT_EQ(diameters->horizontalHeader()->count(), 5);
        const int right = crew->mapToGlobal(crew->rect().topRight()).x();
        for (GridWidget* g : {methods, diameters}) EXPECT_EQ(g->mapToGlobal(g->rect().topRight()).x(), right);
        // The texts fit their cells.
        for (GridWidget* g : {crew, methods, diameters}) gui_test::ExpectColumnsShowTheirTexts(g, "page 428");
    });
    dlg.DoModal();
}

// Page 428: each access key goes to the grid under its text, the crew's to
// the crew grid below the headings; the heading grids take no focus.
TEST_F(EditorKeysTest, SinsoAccessKeysGoToTheDataGrids) {
    CNVSinsoBugaDlg dlg(0, nullptr);
    seams.modal->Push(sinso::frame::kTemplate, [](CDialog& d) {
        CNVEditorPage& page = *static_cast<CNVEditorFrame&>(d).GetPage(0);
        // H comes again at the end because the focus is in another grid by then, so the key has to
        // bring it back and cannot pass on the initial focus.
        const std::pair<Qt::Key, int> cases[] = {
            {Qt::Key_H, sinso::kussaku1::kCrew},
            {Qt::Key_I, sinso::kussaku1::kSoilCoef},
            {Qt::Key_J, sinso::kussaku1::kDaysA},
            {Qt::Key_H, sinso::kussaku1::kCrew},
        };
        for (const auto& [key, grid] : cases) {
            SCOPED_TRACE(grid);
            // Sent with Alt to whichever control has the focus, so each key after the first starts
            // from the grid reached before it.
            gui_test::KeyToFocus(key, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), GridOf(page, grid));
        }
        for (int heading : {sinso::kussaku1::kMethodHeader, sinso::kussaku1::kDiameterHeader})
            EXPECT_EQ(GridOf(page, heading)->focusPolicy(), Qt::NoFocus);
    });
    dlg.DoModal();
}

TEST_F(EditorKeysTest, PicturesOfEveryEditor) {
    const std::vector<Editor>& editors = PagedEditors();
    for (const Editor& e : editors) {
        seams.modal->Push(e.templateId, [&e](CDialog& d) {
            for (std::size_t i = 0; i < e.radios.size(); ++i) {
                CNVEditorPage& page = ShowPage(d, e.radios[i], int(i));
                // Every grid shows all its cells: none is out of reach.
                for (GridWidget* g : page.GetSafeHwnd()->findChildren<GridWidget*>()) {
                    // An empty grid has no last cell to look for, and a grid whose vertical scroll
                    // bar may appear can reach its lower rows by scrolling.
                    if (g->MaxRows() == 0 || g->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) continue;
                    // The bottom right cell stands for all the others: if its centre lies inside
                    // the viewport, the cells before it fit as well.
                    QRect last = g->visualRect(g->model()->index(g->MaxRows() - 1, g->MaxCols() - 1));
                    EXPECT_TRUE(g->viewport()->rect().contains(last.center()))
                        << e.name << " page " << i + 1 << " grid " << platform::gui::DialogFrame::ControlIdOf(g);
                }
                // Label captions show their superscripts, sized like the
                // captions beside them; the editor fits a 768-line screen.
                for (auto* q : page.GetSafeHwnd()->findChildren<QLabel*>()) {
                    // Plain QLabel objects are skipped, as the caption rules apply to the dialog's
                    // own label class.
                    auto* l = dynamic_cast<platform::gui::LabelWidget*>(q);
                    if (!l) continue;
                    // A leftover {^ would appear on screen as literal text.
                    EXPECT_FALSE(l->text().contains("{^")) << e.name << " " << l->text().toStdString();
                    // The limit is two text lines in the label's own font, so it follows the font
                    // in use.
                    EXPECT_LE(l->height(), 2 * l->fontMetrics().height()) << e.name << " " << l->text().toStdString();
                }
                // frameGeometry includes the window frame and title bar, which also take up room
                // on the screen.
                EXPECT_LE(d.GetSafeHwnd()->frameGeometry().height(), 768) << e.name;
                // Pictures are numbered from 1, so page 0 of mboring becomes buga_mboring_1.
                const std::string path =
                    gui_test::Render(d.GetSafeHwnd(), std::string("buga_") + e.name + "_" + std::to_string(i + 1));
                // QFileInfo reports size 0 for a missing file, so this fails both when no picture
                // was written and when it is empty.
                EXPECT_GT(QFileInfo(QString::fromStdString(path)).size(), 0);
            }
        });
        e.run();
    }
    // This editor has no page buttons and is not in the list, so it is queued and run separately.
    seams.modal->Push(neji::page::kTemplate, [](CDialog& d) { gui_test::Render(d.GetSafeHwnd(), "buga_neji"); });
    CNVNejiJikanDlg(nullptr).DoModal();
    // The correction dialog is opened directly here, without going through the bh frame.
    seams.modal->Push(bh::hosei::kTemplate, [](CDialog& d) { gui_test::Render(d.GetSafeHwnd(), "buga_hosei_keisuu"); });
    CNVHoseiKeisuuDlg(nullptr).DoModal();
    EXPECT_TRUE(seams.modal->mismatches.empty());
}
