// Helpers of the window tests: controls by id, keys and typing as the user
// would send them (Japanese text as input-method events), grid cells by
// their coordinates, and PNG renders of windows into the build folder. A
// helper given no control (a wrong id) fails the test with a message and
// does nothing.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include <memory>

#include "platform/gui/dialog.h"
#include "platform/gui/frame.h"
#include "platform/gui/grid_widget.h"
#include "platform/gui/recording_seams.h"

namespace gui_test {

// The control of the id; a dialog without it reports it as unbound (the
// test fails with the template and the control id).
inline QWidget* Control(const CWnd& dialog, int id) {
    CWnd* w = dialog.GetDlgItem(id);
    return w ? w->GetSafeHwnd() : nullptr;
}

// The same for a control that the window may lack: null, and no fault.
inline QWidget* FindControl(const CWnd& dialog, int id) {
    CWnd* w = dialog.FindDlgItem(id);
    return w ? w->GetSafeHwnd() : nullptr;
}

// For the tests of the report itself: while it lives, controls bound by an
// id that their window lacks are recorded here instead of failing the test.
struct ExpectUnbound {
    ExpectUnbound()
        : recording(std::make_shared<platform::gui::RecordingBindings>()),
          m_previous(platform::gui::SetBindings(recording)) {}
    ~ExpectUnbound() { platform::gui::SetBindings(m_previous); }
    ExpectUnbound(const ExpectUnbound&) = delete;
    ExpectUnbound& operator=(const ExpectUnbound&) = delete;
    std::shared_ptr<platform::gui::RecordingBindings> recording;

private:
    std::shared_ptr<platform::gui::BindingSeam> m_previous;
};

// TRUE when the helper has a widget to act on; otherwise the test fails.
inline bool Present(const QWidget* w, const char* helper) {
    if (!w) ADD_FAILURE() << helper << ": no control (wrong id, or the control is not bound)";
    return w != nullptr;
}

// Gives the control the focus as a click or Tab would, and lets the
// events settle.
inline void Focus(QWidget* w) {
    if (!Present(w, "Focus")) return;
    w->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

inline void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    if (!Present(target, "Key")) return;
    QTest::keyClick(target, key, mods);
    QCoreApplication::processEvents();
}

// Sends the key to the widget that has the focus.
inline void KeyToFocus(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* f = QApplication::focusWidget();
    if (f) Key(f, key, mods);
}

// Types a text into the focused widget; text that QTest cannot type (not
// ASCII) goes in as one committed input-method string.
inline void Type(QWidget* target, const std::string& text) {
    if (!Present(target, "Type")) return;
    QString t = QString::fromStdString(text);
    bool ascii = true;
    for (QChar c : t) ascii = ascii && c.unicode() < 128;
    if (ascii) {
        QTest::keyClicks(target, t);
    } else {
        QInputMethodEvent e;
        e.setCommitString(t);
        QApplication::sendEvent(target, &e);
    }
    QCoreApplication::processEvents();
}

inline void Click(QWidget* w) {
    if (!Present(w, "Click")) return;
    // A check box or radio button takes clicks on its box and text only.
    auto* b = qobject_cast<QAbstractButton*>(w);
    QPoint at = b && b->isCheckable() ? QPoint(6, w->height() / 2) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}

// A mouse click on a grid cell (1-based).
inline void ClickCell(platform::gui::GridWidget* g, long col, long row) {
    if (!Present(g, "ClickCell")) return;
    QModelIndex i = g->model()->index(int(row - 1), int(col - 1));
    g->scrollTo(i);
    QRect r = g->visualRect(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QCoreApplication::processEvents();
}

// The rows (1-based, ascending) that the grid shows selected.
inline std::vector<long> SelectedRows(platform::gui::GridWidget* g) {
    std::vector<long> rows;
    if (!Present(g, "SelectedRows")) return rows;
    for (const QModelIndex& i : g->selectionModel()->selectedIndexes())
        if (std::find(rows.begin(), rows.end(), i.row() + 1L) == rows.end()) rows.push_back(i.row() + 1L);
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Types a value into a grid cell as the user does: click, type, Enter
// (without Enter the cell editor stays open, the text not yet committed).
inline void TypeInCell(platform::gui::GridWidget* g, long col, long row, const std::string& text, bool enter = true) {
    if (!Present(g, "TypeInCell")) return;
    ClickCell(g, col, row);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : g;
    if (!text.empty()) {
        QTest::keyClicks(target, QString::fromStdString(text).left(1));
        QCoreApplication::processEvents();
        QWidget* editor = QApplication::focusWidget();
        if (text.size() > 1) Type(editor ? editor : g, text.substr(1));
    }
    if (!enter) return;
    QWidget* editor = QApplication::focusWidget();
    Key(editor ? editor : g, Qt::Key_Return);
}

// Every column of the grid in view is at least as wide as the widest text
// in it, measured in the grid's own font; a header text, wrapped at the
// column's width, fits the header row.
inline void ExpectColumnsShowTheirTexts(platform::gui::GridWidget* g, const std::string& where) {
    QCoreApplication::processEvents();
    const QFontMetrics cells = g->fontMetrics();
    const QFontMetrics heads = g->horizontalHeader()->fontMetrics();
    const int headHeight = g->horizontalHeader()->height();
    for (long c = 0; c <= g->MaxCols(); ++c) {
        // Column 0: the row headers, one line each.
        const int width = c == 0 ? (g->verticalHeader()->isHidden() ? 0 : g->verticalHeader()->width())
                                 : (g->isColumnHidden(int(c - 1)) ? 0 : g->columnWidth(int(c - 1)));
        if (width == 0) continue;
        const QFontMetrics& fm = c == 0 ? g->verticalHeader()->fontMetrics() : cells;
        // The cell's text margins, inside which a text is drawn whole.
        const int margins = c == 0 ? 2 * g->style()->pixelMetric(QStyle::PM_HeaderMargin)
                                   : 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        for (long r = 1; r <= g->MaxRows(); ++r) {
            if (g->isRowHidden(int(r - 1))) continue;
            for (const QString& line : g->DisplayText(c, r).split('\n'))
                EXPECT_LE(fm.horizontalAdvance(line) + margins, width)
                    << where << " cell " << c << "," << r << " " << line.toStdString();
        }
        if (c == 0) continue;
        const QString head = g->DisplayText(c, 0);
        if (head.isEmpty() || g->horizontalHeader()->isHidden()) continue;
        const QRect wrapped =
            heads.boundingRect(QRect(0, 0, width - 4, 100000), int(Qt::AlignCenter | Qt::TextWordWrap), head);
        EXPECT_LE(wrapped.height(), headHeight) << where << " header " << c << " " << head.toStdString();
        EXPECT_LE(wrapped.width(), width) << where << " header " << c << " " << head.toStdString();
    }
}

// Saves a picture of the window under the build folder.
inline std::string Render(QWidget* window, const std::string& name) {
    if (!Present(window, "Render")) return {};
    QString dir = QString(MAVO_TEST_OUTPUT_DIR) + "/dialogs";
    QDir().mkpath(dir);
    QString path = dir + "/" + QString::fromStdString(name) + ".png";
    window->grab().save(path);
    return path.toStdString();
}

}  // namespace gui_test
