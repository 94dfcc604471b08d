// What a user on the smallest desktop we serve (1366 x 768) must see of a
// window: the window on the screen, every control inside it, every caption,
// label and button text whole (a wrapped text in its full height), every
// item of a drop-down list as wide as the list, and every grid column as
// wide as its texts.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <string>

#include "gui/gui_test_util.h"

namespace window_layout {

inline bool Shown(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w; p && p != window; p = p->parentWidget())
        if (p->isHidden()) return false;
    return true;
}

// The parts of a compound control (a grid's viewport, a list's editor).
inline bool InsideACompound(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (p->inherits("QAbstractScrollArea") || p->inherits("QComboBox") || p->inherits("QAbstractSpinBox"))
            return true;
    return false;
}

inline void ExpectShownWhole(QWidget* window, const std::string& where) {
    QCoreApplication::processEvents();
    // The title bar and the frame take about 30 pixels of the height.
    EXPECT_LE(window->width(), 1366) << where;
    EXPECT_LE(window->height(), 738) << where;
    const QRect inside = window->rect();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!Shown(w, window) || InsideACompound(w, window) || w->width() <= 0 || w->height() <= 0) continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
        const std::string what = where + ": " + w->metaObject()->className() + " \"" + text.toStdString() + "\"";
        EXPECT_TRUE(inside.contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size()))) << what << " outside the window";
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            // The arrow and the frame take about 30 pixels.
            for (int i = 0; i < c->count(); ++i)
                EXPECT_LE(c->fontMetrics().horizontalAdvance(c->itemText(i)) + 30, c->width())
                    << what << " item " << c->itemText(i).toStdString();
        }
        if (auto* g = dynamic_cast<platform::gui::GridWidget*>(w)) gui_test::ExpectColumnsShowTheirTexts(g, where);
        if (text.isEmpty()) continue;
        auto* label = qobject_cast<QLabel*>(w);
        if (label && label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << what << " cut";
            continue;
        }
        EXPECT_LE(w->sizeHint().width(), w->width()) << what << " cut";
        if (!qobject_cast<QGroupBox*>(w)) {
            EXPECT_LE(w->sizeHint().height(), w->height() + 1) << what << " cut";
        }
    }
}

}  // namespace window_layout
