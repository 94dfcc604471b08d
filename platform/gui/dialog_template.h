// Dialog templates: how a dialog's window is laid out, with its control ids,
// texts, combo items, radio groups, grid and edit settings and its menu.
//
// A template is a function that builds the window with a TemplateBuilder,
// registered by its template id (see platform/gui/README.md):
//
//   MAVO_DIALOG_TEMPLATE(344) {
//       b.Caption("並べ替え");
//       auto& g = b.Group("条件");
//       g.Radio(1605, "構造計算結果順(&A)", kGroupStart);
//       g.Radio(1606, "...");
//       b.OkCancel();
//   }
//
// Containers lay their items out top to bottom (Column, Group), left to right
// (Row) or in a table (Table: left to right, then the next line). Controls
// are created in the order written, which is the tab order: write them top
// to bottom and left to right. A static text with a mnemonic (&A) moves the
// focus to the control created after it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/win_types.h"

class QBoxLayout;
class QGridLayout;
class QLayout;
class QWidget;

namespace platform::gui {

class DialogFrame;
class EditWidget;
class GridWidget;
class LabelWidget;

inline constexpr bool kGroupStart = true;

enum class Align { Left, Center, Right };

// How a radio button is drawn: a round box beside its text, or a push button
// that stays pressed while it is its group's choice (BS_PUSHLIKE).
enum class RadioLook { Box, PushLike };

// The settings stored with an edit control.
struct EditSettings {
    enum class Mode { Text, Integer, Real };
    Mode mode = Mode::Text;
    int decimals = 0;    // real mode: digits after the point (-1: as typed)
    double min = -1e15;  // integer and real modes
    double max = 1e15;
    double nullValue = 0.0;  // the blank value (empty text)
    int maxLength = 0;       // 0: no limit
    int widthChars = 10;     // the field's width in characters
    Align align = Align::Right;

    static EditSettings Text(int widthChars = 20, int maxLength = 0);
    static EditSettings Integer(double min, double max, int widthChars = 8);
    static EditSettings Real(int decimals, double min, double max, int widthChars = 8);
};

class Box {
public:
    Box(DialogFrame* frame, QWidget* owner, QLayout* layout);
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;
    Box(Box&&) = default;

    // Nested containers.
    Box& Column();
    Box& Row();
    Box& Group(const std::string& title, int id = IDC_STATIC);  // items top to bottom
    Box& GroupRow(const std::string& title, int id = IDC_STATIC);
    Box& Table(int columns);
    // In a table: the next item spans this many columns.
    Box& Span(int columns);

    // Controls.
    QWidget* Static(int id, const std::string& text, Align align = Align::Left);
    QWidget* Text(const std::string& text, Align align = Align::Left) { return Static(IDC_STATIC, text, align); }
    // A sunken value field (a static that shows a value).
    QWidget* Value(int id, int widthChars = 8, Align align = Align::Right);
    QWidget* Button(int id, const std::string& text, bool defaultButton = false);
    QWidget* Radio(int id, const std::string& text, bool groupStart = false, RadioLook look = RadioLook::Box);
    QWidget* Check(int id, const std::string& text);
    EditWidget* Edit(int id, const EditSettings& settings);
    QWidget* PlainEdit(int id, int widthChars = 30, bool readOnly = false);
    QWidget* Combo(int id, const std::vector<std::string>& items, bool dropList = true, int widthChars = 0);
    GridWidget* Grid(int id, int cols, int rows);
    // A grid of column headings only (no rows) over another grid: it takes
    // no focus, so that an access key before it goes to the grid below.
    GridWidget* HeadingGrid(int id, int cols);
    LabelWidget* Label(int id, const std::string& caption, int widthChars = 0);
    // A list control (report view).
    QWidget* List(int id, int widthChars = 30, int heightLines = 10);
    QWidget* Picture(int id, int width, int height);
    // The area where the dialog's child pages are placed.
    QWidget* PageArea();
    void Stretch();
    void Space(int pixels);

    // The standard button rows at the bottom right.
    void OkCancel(const std::string& ok = "OK", const std::string& cancel = "キャンセル");
    void OkOnly(const std::string& ok = "OK");

    QLayout* Layout() const { return m_layout; }

protected:
    void Add(QWidget* widget, int id);
    Box& AddBox(Box&& box, QWidget* container);

    DialogFrame* m_frame;
    QWidget* m_owner;
    QLayout* m_layout;
    int m_tableColumns = 0;
    int m_tableIndex = 0;
    int m_span = 1;
    std::vector<std::unique_ptr<Box>> m_children;
};

class TemplateBuilder : public Box {
public:
    TemplateBuilder(DialogFrame* frame, QWidget* owner, QLayout* layout, UINT templateId);
    void Caption(const std::string& caption);
    // A child template (a page inside a frame or a wizard): no caption, no frame.
    void Child();
    // No close box (the calculating box).
    void NoSysMenu();
    // The menu bar of the dialog, from a registered menu template.
    void Menu(UINT menuId);

private:
    UINT m_templateId;
};

// A menu template: popups with items (command id and text) and separators.
class MenuBuilder {
public:
    explicit MenuBuilder(QWidget* menu) : m_menu(menu) {}
    MenuBuilder Popup(const std::string& text);
    MenuBuilder& Item(UINT id, const std::string& text);
    MenuBuilder& Separator();

private:
    QWidget* m_menu;
};

using DialogTemplateFn = void (*)(TemplateBuilder&);
using MenuTemplateFn = void (*)(MenuBuilder&);

// The definitions of the ids of one kind of template. An id is defined
// once: Take answers false for a second definition, whose message, naming
// both places, is written to stderr and kept in Refused().
class TemplateDefinitions {
public:
    explicit TemplateDefinitions(const char* what);
    // file and line: where the template is defined.
    bool Take(UINT id, const char* file, int line);
    const std::vector<std::string>& Refused() const { return m_refused; }

private:
    const char* m_what;
    std::map<UINT, std::string> m_where;
    std::vector<std::string> m_refused;
};

// The definitions that the templates of resources/ and the tests registered
// when they were linked.
TemplateDefinitions& DialogDefinitions();
TemplateDefinitions& MenuDefinitions();

// Registers the template under the id, unless the id has a template already
// (the second is refused, as TemplateDefinitions says).
bool RegisterDialogTemplate(UINT id, DialogTemplateFn build, const char* file, int line);
bool RegisterMenuTemplate(UINT id, MenuTemplateFn build, const char* file, int line);
DialogTemplateFn FindDialogTemplate(UINT id);
// The ids of every registered dialog template, in ascending order.
std::vector<UINT> RegisteredDialogTemplates();
MenuTemplateFn FindMenuTemplate(UINT id);
// The ids of every registered menu template, in ascending order.
std::vector<UINT> RegisteredMenuTemplates();

}  // namespace platform::gui

#define MAVO_TEMPLATE_CAT2(a, b) a##b
#define MAVO_TEMPLATE_CAT(a, b) MAVO_TEMPLATE_CAT2(a, b)
// The id may be a named constant of an id header; the builder function is
// named by the line of the macro.
#define MAVO_DIALOG_TEMPLATE(id)                                                                               \
    static void MAVO_TEMPLATE_CAT(MavoDialogTemplate_, __LINE__)(platform::gui::TemplateBuilder&);             \
    [[maybe_unused]] static const bool MAVO_TEMPLATE_CAT(kMavoDialogTemplate_, __LINE__) =                     \
        platform::gui::RegisterDialogTemplate(id, &MAVO_TEMPLATE_CAT(MavoDialogTemplate_, __LINE__), __FILE__, \
                                              __LINE__);                                                       \
    static void MAVO_TEMPLATE_CAT(MavoDialogTemplate_, __LINE__)([[maybe_unused]] platform::gui::TemplateBuilder & b)
#define MAVO_MENU_TEMPLATE(id)                                                                                        \
    static void MAVO_TEMPLATE_CAT(MavoMenuTemplate_, __LINE__)(platform::gui::MenuBuilder&);                          \
    [[maybe_unused]] static const bool MAVO_TEMPLATE_CAT(kMavoMenuTemplate_, __LINE__) =                              \
        platform::gui::RegisterMenuTemplate(id, &MAVO_TEMPLATE_CAT(MavoMenuTemplate_, __LINE__), __FILE__, __LINE__); \
    static void MAVO_TEMPLATE_CAT(MavoMenuTemplate_, __LINE__)([[maybe_unused]] platform::gui::MenuBuilder & m)
