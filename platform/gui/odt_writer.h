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
    // A page: texts and fields that share a top become a row; their left and
    // right edges over the page make the columns; a text inside a box of
    // its form gets ruled borders. A text wider than its box is narrowed
    // sideways as on the printed page, so that it stays on one line.
    void AddPage(const std::vector<OdtBand>& bands);
    std::string ContentXml() const;
    std::string StylesXml() const;
    // The package (mimetype first and stored), written atomically.
    bool Write(const std::string& path) const;

private:
    struct Cell {
        std::string text;
        int span = 1;
        bool border = false;
        int style = -1;  // paragraph style index
    };
    struct Row {
        std::vector<Cell> cells;
        double height = 5;
    };
    struct Table {
        std::vector<double> widths;
        std::vector<Row> rows;
    };
    struct TextStyle {
        FormFont font;
        double size;
        bool bold;
        FormAlign align;
        int scale;  // sideways, percent: the text fits its box on one line
        bool operator==(const TextStyle&) const = default;
    };
    int StyleOf(const FormItem& item, const Form& form, const std::string& text);
    std::vector<Table> m_tables;
    std::vector<TextStyle> m_styles;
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
