// The print-target, sort, version and calculating dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

#include "common/temp_dir.h"
#include "gui_test_util.h"
#include "platform/gui/recording_seams.h"
#include "ui/small_dialog_ids.h"
#include "ui/small_dialogs.h"

using namespace platform::gui;
using gui_test::Control;
using namespace small_ids;

namespace {

// Counts the paint events that reach the widgets it watches.
struct PaintCounter : QObject {
    // Compared only with a minimum, since a widget may be painted more than once.
    int count = 0;
    // False lets the event go on to the widget. Returning true would swallow the paint, so the
    // watched label would be counted but not drawn.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++count;
        return false;
    }
};

// The test framework builds a new fixture for each test, so scripts and recorded messages do not
// carry over from one to the next. The seams are built after the host and go before it.
class SmallDialogs : public ::testing::Test {
protected:
    testing_support::TestHost host;
    RecordingSeams seams;
};

// The id must name a button of the dialog, such as a radio button or a check box; for another kind
// of widget the cast yields null.
bool Checked(const CDialog& d, int id) { return qobject_cast<QAbstractButton*>(Control(d, id))->isChecked(); }

}  // namespace

TEST_F(SmallDialogs, PrintTargetsOkWithoutChangesIsAllRowsOn) {
    CNVInsatuTaisyouDlg dlg;
    // A script is pushed under the template id before DoModal and runs while that dialog is open,
    // so whatever needs live controls is checked inside it and the results are checked after
    // DoModal returns.
    seams.modal->Push(insatu_taisyou::kTemplate, [](CDialog& d) {
        EXPECT_TRUE(Checked(d, insatu_taisyou::kAllOnRadio));
        gui_test::Click(Control(d, IDOK));
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nChoice, CNVInsatuTaisyouDlg::kAllOn);
    // A ticked box gives 1 and a clear one 0, so a sum of 0 means that all four are clear.
    EXPECT_EQ(dlg.m_nGrade400 + dlg.m_nGrade490 + dlg.m_nGrade520 + dlg.m_nGrade570, 0);
}

TEST_F(SmallDialogs, PrintTargetsGradeBoxSelectsByGradeAndARowFieldSelectsTheRange) {
    CNVInsatuTaisyouDlg dlg;
    seams.modal->Push(insatu_taisyou::kTemplate, [](CDialog& d) {
        // One click does two things: it ticks the box and moves the radio choice to selection by
        // grade.
        gui_test::Click(Control(d, insatu_taisyou::kGrade520Check));  // 520材(&3)
        EXPECT_TRUE(Checked(d, insatu_taisyou::kByGradeRadio));
        EXPECT_TRUE(Checked(d, insatu_taisyou::kGrade520Check));
        // The click alone moves the choice on to the row range, before anything is typed.
        gui_test::Click(Control(d, insatu_taisyou::kFirstRowEdit));  // into 行目から
        EXPECT_TRUE(Checked(d, insatu_taisyou::kRowsRadio));
        gui_test::Type(Control(d, insatu_taisyou::kFirstRowEdit), "3");
        gui_test::Focus(Control(d, insatu_taisyou::kLastRowEdit));
        gui_test::Type(Control(d, insatu_taisyou::kLastRowEdit), "7");
        // Return in the last field takes the place of a click on OK.
        gui_test::Key(Control(d, insatu_taisyou::kLastRowEdit), Qt::Key_Return);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nChoice, CNVInsatuTaisyouDlg::kByRows);
    // The tick made before the switch to the row range is still returned, so a caller has to look
    // at m_nChoice before it uses the grades.
    EXPECT_EQ(dlg.m_nGrade520, 1);
    EXPECT_EQ(dlg.m_nFirstRow, 3);
    EXPECT_EQ(dlg.m_nLastRow, 7);
}

TEST_F(SmallDialogs, PrintTargetsTabIntoARowFieldSelectsTheRange) {
    CNVInsatuTaisyouDlg dlg;
    seams.modal->Push(insatu_taisyou::kTemplate, [](CDialog& d) {
        gui_test::Focus(Control(d, insatu_taisyou::kRowsRadio));
        gui_test::Click(Control(d, insatu_taisyou::kAllOnRadio));
        gui_test::Focus(Control(d, insatu_taisyou::kRowsRadio));
        // This has to hold before the Tab: if giving the radio button the focus had already
        // selected it, the check after the Tab would pass without proving anything.
        ASSERT_TRUE(Checked(d, insatu_taisyou::kAllOnRadio));
        // The key goes to whatever has the focus, here the row range's radio button, and not to a
        // named control.
        gui_test::KeyToFocus(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Control(d, insatu_taisyou::kFirstRowEdit));
        EXPECT_TRUE(Checked(d, insatu_taisyou::kRowsRadio));
        gui_test::KeyToFocus(Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(SmallDialogs, RowFieldsRefuseRowsOutsideOneToHundred) {
    CNVRenzokuGyouDlg dlg;
    seams.modal->Push(insatu_taisyou::kRenzokuGyouTemplate, [](CDialog& d) {
        // One value just below the range and one above it.
        for (const char* bad : {"0", "150"}) {
            gui_test::Focus(Control(d, insatu_taisyou::kFirstRowEdit));
            qobject_cast<QLineEdit*>(Control(d, insatu_taisyou::kFirstRowEdit))->clear();
            gui_test::Type(Control(d, insatu_taisyou::kFirstRowEdit), bad);
            // A refused row has been blanked by the time the focus has moved on, so the text is
            // read only after this step.
            gui_test::Focus(Control(d, insatu_taisyou::kLastRowEdit));
            EXPECT_EQ(qobject_cast<QLineEdit*>(Control(d, insatu_taisyou::kFirstRowEdit))->text(), "") << bad;
        }
        gui_test::Focus(Control(d, insatu_taisyou::kFirstRowEdit));
        gui_test::Type(Control(d, insatu_taisyou::kFirstRowEdit), "5");
        gui_test::Focus(Control(d, insatu_taisyou::kLastRowEdit));
        gui_test::Type(Control(d, insatu_taisyou::kLastRowEdit), "3");
        gui_test::Click(Control(d, IDOK));
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // No order is imposed: the rows between the two are taken by the opener.
    EXPECT_EQ(dlg.m_nFirstRow, 5);
    EXPECT_EQ(dlg.m_nLastRow, 3);
}

// OK with a blank row field is refused with the fields' range message; the
// dialog stays and nothing is read. Any row the fields take (1 to 100) is
// returned as typed, also one past the end of the table: the opener flags
// the rows that are there.
TEST_F(SmallDialogs, RowRangesRefuseOnlyABlankField) {
    struct Case {
        const char* first;
        const char* last;
        bool accepted;
    };
    // Covers each field blank alone, both blank, a reversed range (6 to 1), a row count of more
    // than a few (3 to 50) and the upper limit, 100.
    const Case cases[] = {
        {"3", "", false}, {"", "2", false},  {"", "", false},    {"3", "7", true},
        {"6", "1", true}, {"3", "50", true}, {"100", "1", true},
    };
    // Clears the field before typing, so the new text replaces what is there and is not added to
    // it.
    auto type = [](CDialog& d, int id, const char* text) {
        gui_test::Focus(Control(d, id));
        qobject_cast<QLineEdit*>(Control(d, id))->clear();
        gui_test::Type(Control(d, id), text);
    };
    // Both templates use the same ids for their row fields, so one script serves both dialogs.
    for (UINT dialog : {insatu_taisyou::kRenzokuGyouTemplate, insatu_taisyou::kTemplate}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(dialog) + ": " + c.first + " to " + c.last);
            seams.messages->calls.clear();
            auto script = [&](CDialog& d) {
                // The print-target dialog opens with all rows on; without this click OK would not
                // depend on the row fields.
                if (dialog == insatu_taisyou::kTemplate)
                    gui_test::Click(Control(d, insatu_taisyou::kFirstRowEdit));  // the row range
                type(d, insatu_taisyou::kFirstRowEdit, c.first);
                type(d, insatu_taisyou::kLastRowEdit, c.last);
                // Takes the focus out of the last field, so anything said on leaving it comes
                // before the messages are cleared and only those of OK are counted.
                gui_test::Focus(Control(d, insatu_taisyou::kFirstRowEdit));
                seams.messages->calls.clear();
                gui_test::Click(Control(d, IDOK));
                EXPECT_EQ(d.HasEnded(), c.accepted);
                if (c.accepted) {
                    EXPECT_TRUE(seams.messages->calls.empty());
                } else {
                    // Fatal, because the next line reads the first message.
                    ASSERT_EQ(seams.messages->calls.size(), 1u);
                    EXPECT_EQ(seams.messages->calls[0].text, "入力範囲は\n1～100です");
                }
            };
            // The script holds references to the case and the dialog id; it runs inside the
            // DoModal below, while both still exist.
            seams.modal->Push(UINT(dialog), script);
            // Copied out of the dialog, which ends with its block.
            int first = 0, last = 0;
            INT_PTR r;
            if (dialog == insatu_taisyou::kRenzokuGyouTemplate) {
                CNVRenzokuGyouDlg dlg;
                r = dlg.DoModal();
                first = dlg.m_nFirstRow, last = dlg.m_nLastRow;
            } else {
                CNVInsatuTaisyouDlg dlg;
                r = dlg.DoModal();
                first = dlg.m_nFirstRow, last = dlg.m_nLastRow;
                if (r == IDOK) {
                    EXPECT_EQ(dlg.m_nChoice, CNVInsatuTaisyouDlg::kByRows);
                }
            }
            // After a refusal the script returns with the dialog still open, and DoModal then
            // gives IDCANCEL.
            EXPECT_EQ(r, c.accepted ? IDOK : IDCANCEL);
            if (c.accepted) {
                EXPECT_EQ(first, std::stoi(c.first));
                EXPECT_EQ(last, std::stoi(c.last));
            }
        }
    }
}

TEST_F(SmallDialogs, SortAlwaysOpensAtTheHostsOrder) {
    {
        CNVNarabekaeDlg dlg;
        seams.modal->Push(narabekae::kTemplate, [](CDialog& d) {
            // The radio buttons have consecutive ids and the choice counts from 0, so the button
            // at kFirstRadio + 3 gives m_nChoice 3.
            gui_test::Click(Control(d, narabekae::kFirstRadio + 3));
            gui_test::Click(Control(d, IDOK));
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nChoice, 3);
    }
    CNVNarabekaeDlg again;
    // A second dialog object starts at the first order although the one before it returned 3. The
    // script presses nothing, which counts as a cancel.
    seams.modal->Push(narabekae::kTemplate, [](CDialog& d) { EXPECT_TRUE(Checked(d, narabekae::kFirstRadio)); });
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    EXPECT_EQ(again.m_nChoice, 0);
}

TEST_F(SmallDialogs, CancelChangesNothing) {
    CNVKyoudoBetuDlg grades;
    seams.modal->Push(insatu_taisyou::kKyoudoBetuTemplate, [](CDialog& d) {
        gui_test::Click(Control(d, insatu_taisyou::kGrade400Check));
        gui_test::Click(Control(d, IDCANCEL));
    });
    EXPECT_EQ(grades.DoModal(), IDCANCEL);
    // The box was ticked on screen, but its state is not copied to the member on cancel.
    EXPECT_EQ(grades.m_nGrade400, 0);
    CNVInsatuTaisyouDlg targets;
    seams.modal->Push(insatu_taisyou::kTemplate, [](CDialog& d) {
        gui_test::Click(Control(d, insatu_taisyou::kAllOffRadio));
        gui_test::Key(Control(d, insatu_taisyou::kAllOffRadio), Qt::Key_Escape);
    });
    EXPECT_EQ(targets.DoModal(), IDCANCEL);
    // Escape cancels like the button: the member keeps its initial value although another radio
    // button was selected.
    EXPECT_EQ(targets.m_nChoice, CNVInsatuTaisyouDlg::kAllOn);
}

TEST_F(SmallDialogs, GradesDialogReturnsItsFourBoxes) {
    CNVKyoudoBetuDlg dlg;
    seams.modal->Push(insatu_taisyou::kKyoudoBetuTemplate, [](CDialog& d) {
        gui_test::Click(Control(d, insatu_taisyou::kGrade490Check));
        gui_test::Click(Control(d, insatu_taisyou::kGrade570Check));
        gui_test::Click(Control(d, IDOK));
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // In the order 400, 490, 520, 570, the two clicks on 490 and 570 give 0, 1, 0, 1.
    EXPECT_EQ((std::vector<int>{dlg.m_nGrade400, dlg.m_nGrade490, dlg.m_nGrade520, dlg.m_nGrade570}),
              (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(SmallDialogs, F1GivesTheContextOfEachTemplate) {
    host.AddHelpFiles();
    CNVNarabekaeDlg sort;
    seams.modal->Push(narabekae::kTemplate, [](CDialog& d) {
        gui_test::Focus(Control(d, narabekae::kFirstRadio));
        gui_test::KeyToFocus(Qt::Key_F1);
    });
    sort.DoModal();
    ASSERT_EQ(seams.desktop->help.size(), 1u);
    // MFC forms the help context of a dialog as 0x20000 plus its template id; for 344 that is
    // 0x20158.
    EXPECT_EQ(seams.desktop->help[0].context, 0x20000u + 344u);
}

TEST_F(SmallDialogs, CalculatingBoxIsPaintedWhenShownAndHasNoWayToClose) {
    // Serves only as an open owner window; the calculating box is modeless and is created from
    // inside this dialog's script.
    CNVVersionDlg owner;
    seams.modal->Push(version::kTemplate, [&](CDialog& d) {
        CNVKeisanTyuDlg box(&d);
        ASSERT_TRUE(box.Create(keisan_tyu::kTemplate, &d));
        // The text is painted before Show returns, that is before the
        // calculation that follows it runs without events.
        PaintCounter painted;
        // The filter goes in between Create and Show, because the paint to be counted happens
        // during Show.
        for (QLabel* l : box.GetSafeHwnd()->findChildren<QLabel*>())
            if (l->text() == QString("計算中...")) l->installEventFilter(&painted);
        box.Show();
        QWidget* w = box.GetSafeHwnd();
        ASSERT_TRUE(w && w->isVisible());
        EXPECT_TRUE(w->windowHandle() && w->windowHandle()->isExposed());
        EXPECT_GE(painted.count, 1);
        EXPECT_EQ(w->windowTitle().toStdString(), "概算工事費");
        // No system menu: the window manager frames nothing that could carry
        // a button; the box shows its caption itself, above its text.
        EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_FALSE(w->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint));
        QLabel* caption = nullptr;
        QLabel* text = nullptr;
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (l->text() == QString("概算工事費")) caption = l;
            if (l->text() == QString("計算中...")) text = l;
        }
        ASSERT_TRUE(caption && text);
        EXPECT_TRUE(caption->isVisible());
        // Vertical positions grow downwards, so a bottom smaller than the text's top puts the
        // caption wholly above it.
        EXPECT_LT(caption->geometry().bottom(), text->geometry().top());
        w->close();  // the close box is not there; a close request does nothing
        // The close request neither hides nor destroys the box, and the owner stays open as well.
        EXPECT_TRUE(box.GetSafeHwnd() && w->isVisible());
        EXPECT_FALSE(d.HasEnded());
        // The program itself takes the box down this way; afterwards the handle is null, and w
        // must not be used any more.
        EXPECT_TRUE(box.DestroyWindow());
        EXPECT_FALSE(box.GetSafeHwnd());
    });
    owner.DoModal();
}

TEST_F(SmallDialogs, VersionBoxShowsTheVersion) {
    CNVVersionDlg dlg;
    std::string texts;
    seams.modal->Push(version::kTemplate, [&](CDialog& d) {
        // The labels exist only while the dialog is open, so their texts are collected here. The
        // line break keeps two neighbouring labels from forming a match together.
        for (QLabel* l : d.GetSafeHwnd()->findChildren<QLabel*>()) texts += l->text().toStdString() + "\n";
        gui_test::Click(Control(d, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NE(texts.find("Ver. 8.01"), std::string::npos);
}

TEST_F(SmallDialogs, RenderEachDialog) {
    auto shoot = [&](CDialog& dlg, UINT id, const char* name) {
        seams.modal->Push(id, [name](CDialog& d) {
            std::string path = gui_test::Render(d.GetSafeHwnd(), name);
            // Reading the file back shows that a usable picture was written, not just that a path
            // was returned.
            EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull()) << path;
        });
        dlg.DoModal();
    };
    CNVInsatuTaisyouDlg d345;
    shoot(d345, insatu_taisyou::kTemplate, "dlg345_insatu_taisyou");
    CNVKyoudoBetuDlg d336;
    shoot(d336, insatu_taisyou::kKyoudoBetuTemplate, "dlg336_kyoudo_betu");
    CNVRenzokuGyouDlg d337;
    shoot(d337, insatu_taisyou::kRenzokuGyouTemplate, "dlg337_renzoku_gyou");
    CNVNarabekaeDlg d344;
    shoot(d344, narabekae::kTemplate, "dlg344_narabekae");
    CNVVersionDlg d342;
    // Scripted apart from the others, since the calculating box needs an open owner while it is
    // rendered.
    seams.modal->Push(version::kTemplate, [](CDialog& d) {
        gui_test::Render(d.GetSafeHwnd(), "dlg342_version");
        CNVKeisanTyuDlg box(&d);
        box.Create(keisan_tyu::kTemplate, &d);
        box.Show();
        gui_test::Render(box.GetSafeHwnd(), "dlg334_keisan_tyu");
        // Taken down before the script returns, while its owner is still open.
        box.DestroyWindow();
    });
    d342.DoModal();
    EXPECT_TRUE(seams.modal->unscripted.empty());
}
