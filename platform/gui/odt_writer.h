// The word-processor export: the bands of each page as one table of an
// OpenDocument text, with the Japanese font and sizes set for East Asian
// text as well (the properties Qt's own writer leaves out).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/gui/form_file.h"

class QFont;

namespace platform::gui {

struct OdtBand {
    const Form* form;
    const std::map<int, std::string>* values;
};

class OdtDocument {
public:
    double leftMarginMm = 15, topMarginMm = 12;
    // A page as one table laid out as the print: the items of the bands
    // that overlap vertically make one row (a pile's two-line block is one
    // row); each box of a form is one cell with its rule and shading, the
    // texts inside it on their lines, several texts of a line placed by tab
    // stops where the print places them; texts outside boxes that overlap
    // sideways share a cell. The gaps between rows are thin rows that carry
    // the form's horizontal rules (a title's underline, the closing rule).
    // A text wider than its room is narrowed sideways as on the printed
    // page, so that it stays on one line.
    void AddPage(const std::vector<OdtBand>& bands);
    std::string ContentXml() const;
    std::string StylesXml() const;
    // The package (mimetype first and stored), written atomically.
    bool Write(const std::string& path) const;

    // The table rows of each page, each row its cells' texts (the lines of
    // a cell joined by "\n", the texts of a line by "\t"); thin gap rows
    // are left out (tests of the layout).
    std::vector<std::vector<std::vector<std::string>>> Rows() const;

private:
    struct Span {
        std::string text;
        int style;  // text style index
    };
    struct Para {
        std::vector<Span> spans;
        bool tabbed = false;  // each span after a tab
        int style = -1;       // paragraph style index
    };
    struct Cell {
        int span = 1;
        int style = -1;  // cell style index
        std::vector<Para> paras;
    };
    struct Row {
        double height = 5;
        bool gap = false;
        std::vector<Cell> cells;
    };
    struct Table {
        std::vector<double> widths;
        std::vector<Row> rows;
    };
    struct TextStyle {
        FormFont font;
        double size;
        bool bold;
        int scale;  // sideways, percent
        bool operator==(const TextStyle&) const = default;
    };
    struct Tab {
        double at;
        FormAlign align;
        bool operator==(const Tab&) const = default;
    };
    struct ParaStyle {
        FormAlign align = FormAlign::Left;
        double left = 0, right = 0, lineHeight = 0;  // mm; 0: the font's
        std::vector<Tab> tabs;
        bool gap = false;
        bool operator==(const ParaStyle&) const = default;
    };
    struct CellStyle {
        double box = 0;              // ruled on all sides, mm; 0: not
        double top = 0, bottom = 0;  // rules of a gap row, mm
        int gray = -1;               // shading 0-255; -1: none
        bool gap = false;
        bool operator==(const CellStyle&) const = default;
    };
    template <class T>
    static int Intern(std::vector<T>& styles, const T& s);
    int TextStyleOf(const FormItem& item, double formSize, const std::string& text, double roomMm);
    std::vector<Table> m_tables;
    std::vector<TextStyle> m_textStyles;
    std::vector<ParaStyle> m_paraStyles;
    std::vector<CellStyle> m_cellStyles;
    short m_paper = DMPAPER_A4;
    short m_orientation = DMORIENT_PORTRAIT;
};

// The font of a form's text, sized in twips (the unit of the printed page).
QFont FormTextFont(FormFont font, double points, bool bold);
// The width of the widest line of a text in that font, in millimetres (0
// without the application's font database).
double FormTextWidthMm(const std::string& text, FormFont font, double points, bool bold);

// Text as XML character data of a paragraph: markup escaped, runs of blanks
// as <text:s/>, line breaks as <text:line-break/>.
std::string OdtText(const std::string& text);

}  // namespace platform::gui
