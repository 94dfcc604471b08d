// The edit control behind CT_Edit / CNVT_Edit and the label behind CT_Label.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <functional>

#include "platform/gui/dialog_template.h"

namespace platform::gui {

class EditWidget : public QLineEdit {
public:
    explicit EditWidget(const EditSettings& settings, QWidget* parent = nullptr);
    EditSettings settings;
    // The text as last committed (Enter or leaving the field).
    QString committed;
    // Commits the typed text: fires the change event when it differs from
    // the last committed text, and shows the invalid indication.
    void Commit();
    // The text stands for a valid value (blank or in range).
    bool IsValidText() const;
    void ApplySettings();
    void SetTextQuietly(const QString& text);
    std::function<void()> onChange;

    QSize sizeHint() const override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateIndication();
};

class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent = nullptr);
};

// A label control's caption as it is shown: the braces mark a superscript
// ("m{^3}" is shown "m³").
QString LabelCaptionText(const QString& caption);

// The list control of a report view: one row per item, a heading per column.
class ListViewWidget : public QTreeWidget {
public:
    explicit ListViewWidget(QWidget* parent = nullptr);
    // A click: the item under the mouse, -1 on no item.
    std::function<void(int)> onClick;
    // A key pressed in the list (virtual key code), before the list moves.
    std::function<void(int)> onKeyDown;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Strict number text: an optional "-", digits, an optional point, digits.
bool ParseNumberText(const QString& text, double* out);

}  // namespace platform::gui
