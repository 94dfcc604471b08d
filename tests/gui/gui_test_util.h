// Helpers of the window tests: controls by id, keys and typing as the user
// would send them (Japanese text as input-method events), grid cells by
// their coordinates, and PNG renders of windows into the build folder.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>
#include <string>

#include "platform/gui/dialog.h"
#include "platform/gui/frame.h"
#include "platform/gui/grid_widget.h"

namespace gui_test {

inline QWidget* Control(const CWnd& dialog, int id) {
    CWnd* w = dialog.GetDlgItem(id);
    return w ? w->GetSafeHwnd() : nullptr;
}

// Gives the control the focus as a click or Tab would, and lets the
// events settle.
inline void Focus(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

inline void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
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
    // A check box or radio button takes clicks on its box and text only.
    auto* b = qobject_cast<QAbstractButton*>(w);
    QPoint at = b && b->isCheckable() ? QPoint(6, w->height() / 2) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
}

// A mouse click on a grid cell (1-based).
inline void ClickCell(platform::gui::GridWidget* g, long col, long row) {
    QModelIndex i = g->model()->index(int(row - 1), int(col - 1));
    g->scrollTo(i);
    QRect r = g->visualRect(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QCoreApplication::processEvents();
}

// Types a value into a grid cell as the user does: click, type, Enter.
inline void TypeInCell(platform::gui::GridWidget* g, long col, long row, const std::string& text) {
    ClickCell(g, col, row);
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : g;
    if (!text.empty()) {
        QTest::keyClicks(target, QString::fromStdString(text).left(1));
        QCoreApplication::processEvents();
        QWidget* editor = QApplication::focusWidget();
        if (text.size() > 1) Type(editor ? editor : g, text.substr(1));
    }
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
                EXPECT_LE(fm.horizontalAdvance(line) + margins, width) << where << " cell " << c << "," << r << " "
                                                             << line.toStdString();
        }
        if (c == 0) continue;
        const QString head = g->DisplayText(c, 0);
        if (head.isEmpty() || g->horizontalHeader()->isHidden()) continue;
        const QRect wrapped = heads.boundingRect(QRect(0, 0, width - 4, 100000), int(Qt::AlignCenter | Qt::TextWordWrap), head);
        EXPECT_LE(wrapped.height(), headHeight) << where << " header " << c << " " << head.toStdString();
        EXPECT_LE(wrapped.width(), width) << where << " header " << c << " " << head.toStdString();
    }
}

// Saves a picture of the window under the build folder.
inline std::string Render(QWidget* window, const std::string& name) {
    QString dir = QString(MAVO_TEST_OUTPUT_DIR) + "/dialogs";
    QDir().mkpath(dir);
    QString path = dir + "/" + QString::fromStdString(name) + ".png";
    window->grab().save(path);
    return path.toStdString();
}

}  // namespace gui_test
