// Keys on the productivity editors' pages (the arrows, F1, F3) and pictures
// of every frame with each of its pages.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>

#include "bugaed_test_util.h"
#include "editors/buga_bh_dlg.h"
#include "editors/buga_down_dlg.h"
#include "editors/buga_mboring_dlg.h"
#include "editors/buga_mdown_dlg.h"
#include "editors/buga_neji_dlg.h"
#include "editors/buga_sinso_dlg.h"
#include "platform/gui/widgets.h"

using namespace bugaed_test;
using gui_test::Control;

namespace {

// Drives the real editor dialogs through simulated clicks and keys. Each test first pushes a
// handler for a template id, then calls DoModal, and the handler does its checks on the open
// dialog. Calls that leave the dialog, such as help, are read from the recording seams afterwards.
// The last test walks through the pages of five editors, checks their layout and renders them to
// image files.
class EditorKeysTest : public ::testing::Test {
protected:
    testing_support::TestHost host;
    RecordingSeams seams;
};

}  // namespace

TEST_F(EditorKeysTest, ArrowsInsideAGridMoveItsActiveCellOnTheCheckedPages) {
    CNVMDownBugaDlg dlg(0, nullptr);
    seams.modal->Push(386, [](CDialog& d) {
        // Both pages are checked in one opening; n is the page index, and the radio id is chosen
        // to match it.
        for (int n : {0, 1}) {
            CNVEditorPage& page = ShowPage(d, n == 0 ? 1605 : 1606, n);
            GridWidget* g = GridOf(page, 1618);
            gui_test::ClickCell(g, 2, 2);
            gui_test::KeyToFocus(Qt::Key_Down);
            EXPECT_EQ(g->ActiveRow(), 3);
            gui_test::KeyToFocus(Qt::Key_Up);
            // Up is pressed twice to pass the starting row: 2 to 3 with Down, then back over 2 to
            // 1.
            gui_test::KeyToFocus(Qt::Key_Up);
            EXPECT_EQ(g->ActiveRow(), 1);
            // Focus may rest on the grid itself or on a child such as a cell editor; either shows
            // that the arrows did not leave the grid.
            EXPECT_TRUE(g->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == g);
        }
    });
    dlg.DoModal();
}

TEST_F(EditorKeysTest, DownInAnEditMovesToTheNextControlWhenAnEditWasRemembered) {
    CNVDownBugaDlg dlg(0, nullptr);
    seams.modal->Push(441, [](CDialog& d) {
        CNVEditorPage& page = ShowPage(d, 1606, 1);
        TypeInEdit(page, 1616, "0.5");  // the change event remembers the edit
        // Focus is set again so that the Down key starts from this edit, whatever typing did to
        // the focus.
        gui_test::Focus(Control(page, 1616));
        gui_test::KeyToFocus(Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), Control(page, 1617));
    });
    dlg.DoModal();
}

TEST_F(EditorKeysTest, BoringPagesUseTheBaseKeys) {
    CNVMBoringBugaDlg dlg(nullptr);
    seams.modal->Push(333, [](CDialog& d) {
        CNVEditorPage& page = *static_cast<CNVEditorFrame&>(d).GetPage(0);
        GridWidget* crew = GridOf(page, 1611);
        GridWidget* setup = GridOf(page, 1613);
        gui_test::ClickCell(setup, 1, 2);
        gui_test::KeyToFocus(Qt::Key_F3);  // no meaning here
        // The cell must keep its text: on this page F3 does not clear.
        EXPECT_NE(CellText(page, 1613, 1, 2), "");
        gui_test::KeyToFocus(Qt::Key_Up);  // to the previous control, even from inside a grid
        // The opposite of the arrow test above: here Up has to leave the grid.
        EXPECT_FALSE(setup->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == setup);
        gui_test::ClickCell(crew, 1, 1);
        gui_test::KeyToFocus(Qt::Key_F1);
    });
    dlg.DoModal();
    // Exactly one request, so neither F3 nor Up may ask for help. ASSERT stops the test before an
    // empty list is indexed.
    ASSERT_EQ(seams.desktop->help.size(), 1u);
    EXPECT_EQ(seams.desktop->help[0].context, 0x20000u + 320u);
}

// One page holds both kinds of grid: F3 empties a cell in 1611 and leaves the one in 1717 alone.
TEST_F(EditorKeysTest, F3EmptiesTheActiveCellOnlyInTheGridsThatHaveIt) {
    CNVBHBugaDlg dlg(0, nullptr);
    seams.modal->Push(387, [](CDialog& d) {
        CNVEditorPage& page = *static_cast<CNVEditorFrame&>(d).GetPage(0);
        gui_test::ClickCell(GridOf(page, 1611), 2, 1);
        gui_test::KeyToFocus(Qt::Key_F3);
        EXPECT_EQ(CellText(page, 1611, 2, 1), "");
        gui_test::ClickCell(GridOf(page, 1717), 1, 1);
        gui_test::KeyToFocus(Qt::Key_F3);
        EXPECT_NE(CellText(page, 1717, 1, 1), "");
    });
    dlg.DoModal();
}

TEST_F(EditorKeysTest, PicturesOfEveryEditor) {
    struct Editor {
        const char* name;
        UINT templateId;
        // Listed in page order, because the position in this list is also the page index passed to
        // ShowPage.
        std::vector<int> radios;
        // Builds the dialog only when called, which lets the handler be pushed first.
        std::function<INT_PTR()> run;
    };
    const std::vector<Editor> editors = {
        {"mboring", 333, {1696, 1697, 1698, 1699}, [] { return CNVMBoringBugaDlg(nullptr).DoModal(); }},
        {"bh", 387, {1605, 1606, 1607, 1608}, [] { return CNVBHBugaDlg(0, nullptr).DoModal(); }},
        {"mdown", 386, {1605, 1606}, [] { return CNVMDownBugaDlg(0, nullptr).DoModal(); }},
        {"down", 441, {1605, 1606}, [] { return CNVDownBugaDlg(0, nullptr).DoModal(); }},
        {"sinso", 426, {1605, 1606, 1607, 1610, 1600}, [] { return CNVSinsoBugaDlg(0, nullptr).DoModal(); }},
    };
    for (const Editor& e : editors) {
        // Capturing e by reference holds because the handler runs inside e.run(), in the same pass
        // of the loop.
        seams.modal->Push(e.templateId, [&e](CDialog& d) {
            for (std::size_t i = 0; i < e.radios.size(); ++i) {
                CNVEditorPage& page = ShowPage(d, e.radios[i], int(i));
                // Every grid shows all its cells: none is out of reach.
                for (GridWidget* g : page.GetSafeHwnd()->findChildren<GridWidget*>()) {
                    // Grids without data rows have no last cell to look up, and grids that can
                    // scroll may keep cells out of view.
                    if (g->MaxRows() == 0 || g->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) continue;
                    // If the centre of the bottom right cell is in view, the cells before it fit
                    // as well.
                    QRect last = g->visualRect(g->model()->index(g->MaxRows() - 1, g->MaxCols() - 1));
                    EXPECT_TRUE(g->viewport()->rect().contains(last.center()))
                        << e.name << " page " << i + 1 << " grid " << platform::gui::DialogFrame::ControlIdOf(g);
                }
                // Label captions show their superscripts, sized like the
                // captions beside them; the editor fits a 768-line screen.
                for (auto* q : page.GetSafeHwnd()->findChildren<QLabel*>()) {
                    // Plain QLabels are passed over; only the project's own label type is checked.
                    auto* l = dynamic_cast<platform::gui::LabelWidget*>(q);
                    if (!l) continue;
                    // A "{^" left in the text would mean that the superscript mark was shown as
                    // typed.
                    EXPECT_FALSE(l->text().contains("{^")) << e.name << " " << l->text().toStdString();
                    EXPECT_LE(l->height(), 2 * l->fontMetrics().height()) << e.name << " " << l->text().toStdString();
                }
                EXPECT_LE(d.GetSafeHwnd()->frameGeometry().height(), 768) << e.name;
                // Pages are numbered from 1 in the file name, for example "buga_bh_1".
                const std::string path = gui_test::Render(d.GetSafeHwnd(), std::string("buga_") + e.name + "_" +
                                                                                std::to_string(i + 1));
                EXPECT_GT(QFileInfo(QString::fromStdString(path)).size(), 0);
            }
        });
        e.run();
    }
    // These two dialogs have no pages, so each is rendered once.
    seams.modal->Push(442, [](CDialog& d) { gui_test::Render(d.GetSafeHwnd(), "buga_neji"); });
    CNVNejiJikanDlg(nullptr).DoModal();
    seams.modal->Push(444, [](CDialog& d) { gui_test::Render(d.GetSafeHwnd(), "buga_hosei_keisuu"); });
    CNVHoseiKeisuuDlg(nullptr).DoModal();
    // Checked last, so that it covers all seven dialogs opened above.
    EXPECT_TRUE(seams.modal->mismatches.empty());
}
