#include "platform/gui/widgets.h"

#include <QMouseEvent>

#include "platform/core/app.h"
#include "platform/gui/frame.h"
#include "platform/gui/seams.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace platform::gui {

bool ParseNumberText(const QString& text, double* out) {
    static const QRegularExpression re("^-?(\\d+\\.?\\d*|\\.\\d+)$");
    QString t = text.trimmed();
    if (!re.match(t).hasMatch()) return false;
    bool ok = false;
    double v = t.toDouble(&ok);
    if (ok && out) *out = v;
    return ok;
}

EditSettings EditSettings::Text(int widthChars, int maxLength) {
    EditSettings s;
    s.mode = Mode::Text;
    s.widthChars = widthChars;
    s.maxLength = maxLength;
    s.align = Align::Left;
    return s;
}

EditSettings EditSettings::Integer(double min, double max, int widthChars) {
    EditSettings s;
    s.mode = Mode::Integer;
    s.min = min;
    s.max = max;
    s.widthChars = widthChars;
    return s;
}

EditSettings EditSettings::Real(int decimals, double min, double max, int widthChars) {
    EditSettings s = Integer(min, max, widthChars);
    s.mode = Mode::Real;
    s.decimals = decimals;
    return s;
}

EditWidget::EditWidget(const EditSettings& s, QWidget* parent) : QLineEdit(parent), settings(s) {
    ApplySettings();
    // A value the field cannot hold shows red while it is typed.
    connect(this, &QLineEdit::textEdited, this, [this] { UpdateIndication(); });
}

void EditWidget::ApplySettings() {
    // A field takes every character typed or pasted: a text longer than the
    // field holds, or a number with more digits, is refused when committed,
    // never cut. (A text field never cuts one set by code either.)
    setMaxLength(settings.mode == EditSettings::Mode::Text ? std::numeric_limits<int>::max() : 32767);
    switch (settings.align) {
    case Align::Left: setAlignment(Qt::AlignLeft | Qt::AlignVCenter); break;
    case Align::Center: setAlignment(Qt::AlignCenter); break;
    case Align::Right: setAlignment(Qt::AlignRight | Qt::AlignVCenter); break;
    }
    if (settings.mode == EditSettings::Mode::Text) {
        setValidator(nullptr);
        return;
    }
    // Signs, digits and points as typed: a minus in a field without negative
    // values, or a second point, is refused with the range message when the
    // value is committed, not dropped while typing.
    setValidator(NumberCharsValidator(this));
}

QValidator* NumberCharsValidator(QObject* parent) {
    return new QRegularExpressionValidator(QRegularExpression("[-0-9.]*"), parent);
}

std::string LengthMessage(int maxLength) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%d文字以内で入力してください", maxLength);
    return buf;
}

std::string RangeMessage(double min, double max, int decimals) {
    const int d = std::max(0, decimals);
    char buf[192];
    std::snprintf(buf, sizeof buf, "入力範囲は\n%.*f～%.*fです", d, min, d, max);
    return buf;
}

void ShowRangeMessage(QWidget* owner, const std::string& text) {
    MessageBoxes().Show(owner ? owner->window() : nullptr, text, platform::AppName(), MB_OK | MB_ICONEXCLAMATION);
}

namespace {

constexpr double kIntLow = -2147483648.0;
constexpr double kIntHigh = 2147483647.0;

}  // namespace

double EditWidget::LowLimit() const {
    return settings.mode == EditSettings::Mode::Integer ? std::max(settings.min, kIntLow) : settings.min;
}

double EditWidget::HighLimit() const {
    return settings.mode == EditSettings::Mode::Integer ? std::min(settings.max, kIntHigh) : settings.max;
}

std::string EditWidget::RefusalText() const {
    if (settings.mode == EditSettings::Mode::Text) return LengthMessage(settings.maxLength);
    return RangeMessage(LowLimit(), HighLimit(), settings.mode == EditSettings::Mode::Integer ? 0 : settings.decimals);
}

bool EditWidget::IsValidText() const {
    // A text field counts UTF-16 units, as the site reader does; the text
    // that the field was given stays whatever its length, as it is not the
    // user's to be told about.
    if (settings.mode == EditSettings::Mode::Text)
        return settings.maxLength <= 0 || text().size() <= settings.maxLength || text() == committed;
    QString t = text().trimmed();
    if (t.isEmpty()) return true;
    if (settings.maxLength > 0 && t.size() > settings.maxLength) return false;
    double v = 0;
    if (!ParseNumberText(t, &v)) return false;
    const qsizetype point = t.indexOf('.');
    const qsizetype decimals = point < 0 ? 0 : t.size() - point - 1;
    if (settings.mode == EditSettings::Mode::Integer ? v != std::trunc(v)
                                                     : settings.decimals >= 0 && decimals > settings.decimals)
        return false;
    return v >= LowLimit() && v <= HighLimit();
}

void EditWidget::UpdateIndication() {
    setStyleSheet(IsValidText() ? QString() : QString("QLineEdit { color: #c00000; background: #fff0f0; }"));
}

void EditWidget::SetTextQuietly(const QString& t) {
    setText(t);
    committed = t;
    UpdateIndication();
}

bool EditWidget::Commit() {
    if (!IsValidText()) {
        Refuse();
        return false;
    }
    UpdateIndication();
    if (text() == committed) return true;
    committed = text();
    if (onChange) onChange();
    return true;
}

void EditWidget::Refuse() {
    // Back to the last value first: a commit while the message is up (its
    // box takes the focus) finds nothing new.
    setText(committed);
    UpdateIndication();
    if (m_refusing) return;
    m_refusing = true;
    ShowRangeMessage(this, RefusalText());
    m_refusing = false;
    NoteRefusal();  // once the message is closed (by a key or a click of its own)
    if (isVisible() && isEnabled()) setFocus(Qt::OtherFocusReason);
}

namespace {

bool g_heldPress = false;
bool g_refusedSincePress = false;

}  // namespace

void HoldPressAfterRefusal() { g_heldPress = true; }

bool TakeHeldPress() { return std::exchange(g_heldPress, false); }

void NoteRefusal() { g_refusedSincePress = true; }

void NoteUserPress() { g_refusedSincePress = false; }

bool RefusedSincePress() { return g_refusedSincePress; }

void EditWidget::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Another window taking the focus (a message box, another application)
    // leaves the typed text as it is: it is committed when the user leaves
    // the field in this window.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    if (!Commit() && event->reason() == Qt::MouseFocusReason) HoldPressAfterRefusal();
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Commit();
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

QSize EditWidget::sizeHint() const {
    QSize s = QLineEdit::sizeHint();
    s.setWidth(fontMetrics().horizontalAdvance('0') * std::max(2, settings.widthChars) + 12);
    return s;
}

LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setTextFormat(Qt::PlainText);
    setMargin(2);
    // As tall as its text, like the captions beside it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString LabelCaptionText(const QString& caption) {
    static const QString digits = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const qsizetype close = caption.indexOf('}', i);
        if (caption.mid(i, 2) == "{^" && close > i + 2) {
            for (QChar c : caption.mid(i + 2, close - i - 2)) {
                if (c >= '0' && c <= '9')
                    out += digits[c.unicode() - '0'];
                else if (c == '+')
                    out += QChar(0x207A);
                else if (c == '-')
                    out += QChar(0x207B);
                else
                    out += c;
            }
            i = close;
            continue;
        }
        out += caption[i];
    }
    return out;
}

ListViewWidget::ListViewWidget(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    setColumnCount(1);
}

void ListViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    if (onClick) onClick(item ? indexOfTopLevelItem(item) : -1);
}

void ListViewWidget::keyPressEvent(QKeyEvent* event) {
    if (onKeyDown) onKeyDown(VirtualKeyOf(event->key()));
    QTreeWidget::keyPressEvent(event);
}

}  // namespace platform::gui
