/*
 * Turns dialog and menu templates, which are functions registered under an id, into Qt widgets and
 * layouts. Registration comes first: an id is claimed through TemplateDefinitions, and only its
 * first claim puts the function into the map that the Find functions read. When a template runs, a
 * Box wraps a layout and hands out nested boxes by reference, while controls go through Add, which
 * places them, reports their ids to the DialogFrame and links a waiting label. Creation order
 * matters, because the table position, the span and the waiting label are state that later items
 * use up.
 */
#include "platform/gui/dialog_template.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/frame.h"
#include "platform/gui/grid_widget.h"
#include "platform/gui/widgets.h"

namespace platform::gui {

namespace {

// A static inside the function is built on the first call. The template macros register during
// static initialization, whose order between source files is not fixed, so a plain global map
// might not exist yet.
std::map<UINT, DialogTemplateFn>& Dialogs() {
    static std::map<UINT, DialogTemplateFn> map;
    return map;
}

std::map<UINT, MenuTemplateFn>& Menus() {
    static std::map<UINT, MenuTemplateFn> map;
    return map;
}

// A definition's place as the message shows it: the path from the source
// folder on (resources/..., tests/...), else as the compiler gave it.
std::string Where(const char* file, int line) {
    std::string path = file ? file : "?";
    for (const char* top : {"/resources/", "/tests/", "/ui/", "/editors/"}) {
        std::size_t at = path.rfind(top);
        if (at != std::string::npos) {
            path = path.substr(at + 1);
            break;
        }
    }
    return path + ":" + std::to_string(line);
}

Qt::Alignment ToQtAlign(Align a) {
    switch (a) {
    case Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Pixel width of the digit 0, at least 4, so that widths given in characters never collapse to
// nothing.
int CharWidth(QWidget* w) { return std::max(4, w->fontMetrics().horizontalAdvance('0')); }

}  // namespace

Box::Box(DialogFrame* frame, QWidget* owner, QLayout* layout) : m_frame(frame), m_owner(owner), m_layout(layout) {}

// Every control ends up here. The frame learns the id only after the widget is in the layout;
// IDC_STATIC means that the control is not registered.
void Box::Add(QWidget* widget, int id) {
    if (auto* grid = qobject_cast<QGridLayout*>(m_layout)) {
        // Guards the division, as m_tableColumns is 0 unless Table set it. With 3 columns, index 4
        // lands in row 1, column 1; a span of 2 there moves the index on to 6, the start of row 2.
        int cols = std::max(1, m_tableColumns);
        grid->addWidget(widget, m_tableIndex / cols, m_tableIndex % cols, 1, m_span);
        m_tableIndex += m_span;
        m_span = 1;
    } else if (auto* box = qobject_cast<QBoxLayout*>(m_layout)) {
        box->addWidget(widget);
    } else {
        m_layout->addWidget(widget);
    }
    if (id != IDC_STATIC) m_frame->AddControl(id, widget);
    // The first widget that can take focus becomes the buddy of the waiting label and clears it,
    // so one label serves one control. The focus policy must therefore be final before Add is
    // called.
    if (widget->focusPolicy() != Qt::NoFocus && !qobject_cast<QLabel*>(widget)) {
        QLabel*& pending = m_frame->pendingBuddy;
        if (pending) {
            pending->setBuddy(widget);
            pending = nullptr;
        }
    }
}

// With a container, the box's layout already belongs to that widget, so the widget is placed;
// without one, the bare layout is nested.
Box& Box::AddBox(Box&& box, QWidget* container) {
    if (container) {
        Add(container, IDC_STATIC);
    } else if (auto* grid = qobject_cast<QGridLayout*>(m_layout)) {
        int cols = std::max(1, m_tableColumns);
        grid->addLayout(box.m_layout, m_tableIndex / cols, m_tableIndex % cols, 1, m_span);
        m_tableIndex += m_span;
        m_span = 1;
    } else if (auto* b = qobject_cast<QBoxLayout*>(m_layout)) {
        b->addLayout(box.m_layout);
    }
    // The child lives on the heap, so the returned reference stays valid when the vector grows. It
    // lasts as long as this box.
    m_children.push_back(std::make_unique<Box>(std::move(box)));
    return *m_children.back();
}

// Column, Row and Table pass on m_owner, since a bare layout is no widget: their controls get the
// same parent as those of the enclosing box.
Box& Box::Column() { return AddBox(Box(m_frame, m_owner, new QVBoxLayout), nullptr); }
Box& Box::Row() {
    auto* l = new QHBoxLayout;
    return AddBox(Box(m_frame, m_owner, l), nullptr);
}

Box& Box::Table(int columns) {
    auto* l = new QGridLayout;
    l->setHorizontalSpacing(6);
    l->setVerticalSpacing(4);
    Box box(m_frame, m_owner, l);
    box.m_tableColumns = columns;
    return AddBox(std::move(box), nullptr);
}

// Holds for one item: Add and AddBox set the span back to 1 once they have placed something in a
// table. Zero or less counts as 1.
Box& Box::Span(int columns) {
    m_span = std::max(1, columns);
    return *this;
}

// The new box has the group box as its owner, so controls added to it become children of the group
// box. AddBox places the group without an id, which is why the id is registered here.
Box& Box::Group(const std::string& title, int id) {
    auto* g = new QGroupBox(ToQt(title), m_owner);
    auto* l = new QVBoxLayout(g);
    Box& box = AddBox(Box(m_frame, g, l), g);
    if (id != IDC_STATIC) m_frame->AddControl(id, g);
    return box;
}

Box& Box::GroupRow(const std::string& title, int id) {
    auto* g = new QGroupBox(ToQt(title), m_owner);
    auto* l = new QHBoxLayout(g);
    Box& box = AddBox(Box(m_frame, g, l), g);
    if (id != IDC_STATIC) m_frame->AddControl(id, g);
    return box;
}

QWidget* Box::Static(int id, const std::string& text, Align align) {
    auto* l = new QLabel(m_owner);
    // By default QLabel guesses whether a text is rich text; plain text shows characters such as <
    // as they are.
    l->setTextFormat(Qt::PlainText);
    l->setText(ToQt(text));
    l->setAlignment(ToQtAlign(align));
    // A little room beyond the measured width: some glyphs of the fallback
    // fonts draw wider than they measure.
    l->setMinimumWidth(l->sizeHint().width() + 4);
    Add(l, id);
    QString t = l->text();
    // Set after Add, so the label waits for the controls that follow. A doubled & is Qt's way to
    // write a literal ampersand and is not taken for an access key. A newer label replaces one
    // that is still waiting.
    if (t.contains('&') && !t.contains("&&")) m_frame->pendingBuddy = l;
    return l;
}

QWidget* Box::Value(int id, int widthChars, Align align) {
    auto* l = new QLabel(m_owner);
    l->setTextFormat(Qt::PlainText);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(ToQtAlign(align));
    // With digits 7 pixels wide, the default 8 characters give 7 * 8 + 8 = 64 pixels. It is a
    // minimum, so the layout may widen the field.
    l->setMinimumWidth(CharWidth(l) * widthChars + 8);
    Add(l, id);
    return l;
}

QWidget* Box::Button(int id, const std::string& text, bool defaultButton) {
    // "\r" in a button text is a line break.
    QString caption = ToQt(text);
    // The pair goes first: replacing single "\r" before it would turn "\r\n" into two line breaks.
    caption.replace("\r\n", "\n").replace('\r', '\n');
    auto* b = new QPushButton(caption, m_owner);
    // In a dialog, push buttons are auto-default unless told otherwise, and a focused one would
    // then take Enter from the default button.
    b->setAutoDefault(false);
    if (defaultButton) {
        b->setDefault(true);
        // The frame keeps one default id, so the last button created as default decides it.
        m_frame->defaultButtonId = id;
    }
    b->setMinimumWidth(std::max(b->sizeHint().width(), CharWidth(b) * 10));
    Add(b, id);
    return b;
}

QWidget* Box::Radio(int id, const std::string& text, bool groupStart, RadioLook look) {
    QAbstractButton* r = nullptr;
    if (look == RadioLook::PushLike) {
        // A checkable push button; Enter on it still goes to the default
        // button, as on a radio button.
        auto* b = new QPushButton(ToQt(text), m_owner);
        b->setCheckable(true);
        b->setAutoDefault(false);
        b->setMinimumWidth(std::max(b->sizeHint().width(), CharWidth(b) * 10));
        r = b;
    } else {
        r = new QRadioButton(ToQt(text), m_owner);
    }
    Add(r, id);
    // Both looks arrive here as a QAbstractButton, so the frame groups them the same way.
    m_frame->AddRadio(id, r, groupStart);
    return r;
}

QWidget* Box::Check(int id, const std::string& text) {
    auto* c = new QCheckBox(ToQt(text), m_owner);
    Add(c, id);
    return c;
}

EditWidget* Box::Edit(int id, const EditSettings& settings) {
    auto* e = new EditWidget(settings, m_owner);
    // Fixed at the size hint, so a wide row does not stretch the field; PlainEdit sets only a
    // minimum and can grow.
    e->setFixedWidth(e->sizeHint().width());
    Add(e, id);
    return e;
}

QWidget* Box::PlainEdit(int id, int widthChars, bool readOnly) {
    auto* e = new QLineEdit(m_owner);
    e->setReadOnly(readOnly);
    e->setMinimumWidth(CharWidth(e) * widthChars + 12);
    Add(e, id);
    return e;
}

QWidget* Box::Combo(int id, const std::vector<std::string>& items, bool dropList, int widthChars) {
    auto* c = new QComboBox(m_owner);
    c->setEditable(!dropList);
    for (const auto& item : items) c->addItem(ToQt(item));
    // QComboBox selects the first item as soon as it is added to an empty list; -1 makes the combo
    // start with no choice.
    c->setCurrentIndex(-1);
    if (widthChars > 0) c->setMinimumWidth(CharWidth(c) * widthChars + 30);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Add(c, id);
    return c;
}

GridWidget* Box::Grid(int id, int cols, int rows) {
    auto* g = new GridWidget(cols, rows, m_owner);
    Add(g, id);
    return g;
}

GridWidget* Box::HeadingGrid(int id, int cols) {
    auto* g = new GridWidget(cols, 0, m_owner);
    // Must come before Add, which would otherwise make this grid the buddy of the waiting label.
    g->setFocusPolicy(Qt::NoFocus);
    Add(g, id);
    return g;
}

LabelWidget* Box::Label(int id, const std::string& caption, int widthChars) {
    auto* l = new LabelWidget(m_owner);
    l->setText(LabelCaptionText(ToQt(caption)));
    if (widthChars > 0) l->setMinimumWidth(CharWidth(l) * widthChars + 8);
    Add(l, id);
    return l;
}

QWidget* Box::List(int id, int widthChars, int heightLines) {
    auto* l = new ListViewWidget(m_owner);
    // With 7 pixel digits and 16 pixel lines, the default 30 by 10 gives at least 210 by 168
    // pixels.
    l->setMinimumSize(CharWidth(l) * widthChars, l->fontMetrics().height() * heightLines + 8);
    Add(l, id);
    return l;
}

QWidget* Box::Picture(int id, int width, int height) {
    auto* l = new QLabel(m_owner);
    l->setFixedSize(width, height);
    l->setAlignment(Qt::AlignCenter);
    Add(l, id);
    return l;
}

// The area has its own grid layout without margins, so pages placed in it can fill it to the edge.
// The frame holds one page area, and a second call replaces the pointer.
QWidget* Box::PageArea() {
    auto* area = new QWidget(m_owner);
    auto* l = new QGridLayout(area);
    l->setContentsMargins(0, 0, 0, 0);
    Add(area, IDC_STATIC);
    m_frame->pageArea = area;
    return area;
}

// Like Space, this works only in row and column layouts and does nothing in a table.
void Box::Stretch() {
    if (auto* b = qobject_cast<QBoxLayout*>(m_layout)) b->addStretch(1);
}

void Box::Space(int pixels) {
    if (auto* b = qobject_cast<QBoxLayout*>(m_layout)) b->addSpacing(pixels);
}

void Box::OkCancel(const std::string& ok, const std::string& cancel) {
    Box& row = Row();
    // The stretch comes before the buttons and takes up the spare width, which pushes them to the
    // right.
    row.Stretch();
    row.Button(IDOK, ok, true);
    row.Button(IDCANCEL, cancel);
}

void Box::OkOnly(const std::string& ok) {
    Box& row = Row();
    row.Stretch();
    row.Button(IDOK, ok, true);
}

TemplateBuilder::TemplateBuilder(DialogFrame* frame, QWidget* owner, QLayout* layout, UINT templateId)
    : Box(frame, owner, layout), m_templateId(templateId) {}

void TemplateBuilder::Caption(const std::string& caption) { m_frame->setWindowTitle(ToQt(caption)); }

void TemplateBuilder::Child() { m_frame->SetChild(true); }

void TemplateBuilder::NoSysMenu() {
    m_frame->noSysMenu = true;
    // A window manager draws its buttons on any title bar that it frames,
    // and some keep them whatever the window asks: the window frames itself
    // instead, its caption in a title band of its own, so that it has no
    // minimise, maximise or close button under any desktop.
    m_frame->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The name limits the style rule to the frame itself; an unnamed rule would also put a border
    // on its child widgets.
    m_frame->setObjectName("NoSysMenuFrame");
    // A plain QWidget subclass paints a style sheet border only with this attribute.
    m_frame->setAttribute(Qt::WA_StyledBackground, true);
    m_frame->setStyleSheet("#NoSysMenuFrame { border: 1px solid palette(shadow); }");
    auto* band = new QLabel(m_frame->windowTitle(), m_frame);
    band->setObjectName("NoSysMenuCaption");
    band->setStyleSheet(
        "#NoSysMenuCaption { background: palette(highlight); color: palette(highlighted-text); font-weight: bold; "
        "padding: 3px 6px; }");
    // Keeps the band in step with the title, so Caption may come before or after NoSysMenu.
    QObject::connect(m_frame, &QWidget::windowTitleChanged, band, &QLabel::setText);
    if (auto* outer = qobject_cast<QBoxLayout*>(m_layout)) {
        // The band spans the window's width; the items keep their margins
        // in a layout below it.
        const QMargins m = outer->contentsMargins();
        // One pixel stays free for the border. The side and bottom margins below give that pixel
        // back: a left margin of 9 becomes 1 outside and 8 inside.
        outer->setContentsMargins(1, 1, 1, 1);
        outer->insertWidget(0, band);
        auto* items = new QVBoxLayout;
        items->setContentsMargins(std::max(0, m.left() - 1), m.top(), std::max(0, m.right() - 1),
                                  std::max(0, m.bottom() - 1));
        items->setSpacing(outer->spacing());
        outer->addLayout(items);
        // Later items go into the inner layout. Items added before this call stay in the outer
        // one, so NoSysMenu belongs ahead of the controls.
        m_layout = items;
    }
}

void TemplateBuilder::Menu(UINT menuId) {
    MenuTemplateFn build = FindMenuTemplate(menuId);
    // An id without a registered menu leaves the dialog with no menu bar.
    if (!build) return;
    auto* bar = new QMenuBar(m_frame);
    // Keeps the bar inside the dialog on platforms that would move it to a global menu bar.
    bar->setNativeMenuBar(false);
    MenuBuilder m(bar);
    build(m);
    m_frame->menuBar = bar;
}

// Returns a builder for the new submenu, by value; this builder goes on adding to its own level. A
// builder without a menu ignores its calls, as the casts give null.
MenuBuilder MenuBuilder::Popup(const std::string& text) {
    QMenu* sub = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(m_menu))
        sub = bar->addMenu(ToQt(text));
    else if (auto* menu = qobject_cast<QMenu*>(m_menu))
        sub = menu->addMenu(ToQt(text));
    return MenuBuilder(sub);
}

MenuBuilder& MenuBuilder::Item(UINT id, const std::string& text) {
    QAction* a = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(m_menu))
        a = bar->addAction(ToQt(text));
    else if (auto* menu = qobject_cast<QMenu*>(m_menu))
        a = menu->addAction(ToQt(text));
    // The command id travels as a property of the action. Returning the same builder lets items be
    // chained.
    if (a) a->setProperty(kControlIdProperty, id);
    return *this;
}

MenuBuilder& MenuBuilder::Separator() {
    if (auto* menu = qobject_cast<QMenu*>(m_menu)) menu->addSeparator();
    return *this;
}

// Keeps the pointer, not a copy, so the text must outlive the object; the callers here pass string
// literals.
TemplateDefinitions::TemplateDefinitions(const char* what) : m_what(what) {}

bool TemplateDefinitions::Take(UINT id, const char* file, int line) {
    std::string where = Where(file, line);
    // try_emplace leaves an existing entry alone, so the first place stays on record and a third
    // definition is also reported against it.
    auto [it, added] = m_where.try_emplace(id, where);
    if (added) return true;
    std::string message = std::string(m_what) + " " + std::to_string(id) + " is defined twice: " + it->second +
                          " and " + where + "; the second is refused";
    // Printed before the move below empties the message.
    std::fprintf(stderr, "%s\n", message.c_str());
    m_refused.push_back(std::move(message));
    return false;
}

TemplateDefinitions& DialogDefinitions() {
    static TemplateDefinitions definitions("dialog template");
    return definitions;
}

TemplateDefinitions& MenuDefinitions() {
    static TemplateDefinitions definitions("menu template");
    return definitions;
}

bool RegisterDialogTemplate(UINT id, DialogTemplateFn build, const char* file, int line) {
    // The claim comes first, so a refused definition never overwrites the function already in the
    // map.
    if (!DialogDefinitions().Take(id, file, line)) return false;
    Dialogs()[id] = build;
    return true;
}

bool RegisterMenuTemplate(UINT id, MenuTemplateFn build, const char* file, int line) {
    if (!MenuDefinitions().Take(id, file, line)) return false;
    Menus()[id] = build;
    return true;
}

// Gives null for an unknown id, which callers must check before calling the result.
DialogTemplateFn FindDialogTemplate(UINT id) {
    auto it = Dialogs().find(id);
    return it == Dialogs().end() ? nullptr : it->second;
}

std::vector<UINT> RegisteredDialogTemplates() {
    std::vector<UINT> ids;
    for (const auto& entry : Dialogs()) ids.push_back(entry.first);
    return ids;
}

MenuTemplateFn FindMenuTemplate(UINT id) {
    auto it = Menus().find(id);
    return it == Menus().end() ? nullptr : it->second;
}

std::vector<UINT> RegisteredMenuTemplates() {
    std::vector<UINT> ids;
    for (const auto& entry : Menus()) ids.push_back(entry.first);
    return ids;
}

}  // namespace platform::gui
