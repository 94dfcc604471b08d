// The edit control behind CT_Edit / CNVT_Edit and the label behind CT_Label.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <functional>
#include <string>

#include "platform/gui/dialog_template.h"

namespace platform::gui {

class EditWidget : public QLineEdit {
public:
    explicit EditWidget(const EditSettings& settings, QWidget* parent = nullptr);
    EditSettings settings;
    // The text as last committed (Enter or leaving the field).
    QString committed;
    // Commits the typed text: fires the change event when it differs from
    // the last committed text, and shows the invalid indication. A number
    // field refuses a text that is not a value it can hold as typed (outside
    // its limits, more decimals or characters than the field takes, a
    // fraction in an integer field), a text field one longer than its
    // maximum length: Refuse. FALSE when refused.
    bool Commit();
    // The field goes back to its last committed text, its message (the
    // range, or the length of a text field) is shown once and the focus
    // comes back to the field.
    void Refuse();
    // The text stands for a valid value (blank, or a number the field holds
    // as typed within its limits; in a text field at most its maximum length
    // of UTF-16 units, or the text last committed or set by code).
    bool IsValidText() const;
    // The limits a value is checked against: the settings' limits; an
    // integer edit never goes beyond the 32-bit range, with limits or without.
    double LowLimit() const;
    double HighLimit() const;
    // The message of a refusal: the range of the field's limits, or the
    // maximum length of a text field.
    std::string RefusalText() const;
    void ApplySettings();
    void SetTextQuietly(const QString& text);
    std::function<void()> onChange;

    QSize sizeHint() const override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateIndication();
    bool m_refusing = false;  // the range message is up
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

// The range message of an edit or a grid cell, the limits shown with the
// given decimals: "入力範囲は\n<min>～<max>です".
std::string RangeMessage(double min, double max, int decimals);
// The message of a text field that holds at most maxLength characters
// (UTF-16 units): "<maxLength>文字以内で入力してください".
std::string LengthMessage(int maxLength);
// Shows the message in the message box of the owner's window (OK button,
// the host's title).
void ShowRangeMessage(QWidget* owner, const std::string& text);

// A typed value refused when the focus left its field for a mouse click:
// the press that moved the focus goes no further (the button under it is not
// pressed, so OK, Next or a page button does not act past the refusal).
// TakeHeldPress answers once.
void HoldPressAfterRefusal();
bool TakeHeldPress();

// A value refused since the user's last key or mouse press: the button that
// an access key gave the focus to (its click comes a moment after the key)
// does not act past the refusal either. Every refusal notes itself once its
// message is closed; the input router notes each press.
void NoteRefusal();
void NoteUserPress();
bool RefusedSincePress();

// The validator of a number field or cell: signs, digits and points as
// typed, so that what the field cannot hold is refused when committed
// instead of being dropped while typing.
QValidator* NumberCharsValidator(QObject* parent);

// Strict number text: an optional "-", digits, an optional point, digits.
bool ParseNumberText(const QString& text, double* out);

}  // namespace platform::gui
