// Print forms (".gfm"): one band of a printed page, read from a small text
// format (see platform/gui/README.md, "Forms"). Lengths are millimetres from
// the band's top left; texts are UTF-8.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/gui/win_types.h"

namespace platform::gui {

enum class FormFont { Serif, Sans, Mono };
enum class FormAlign { Left, Center, Right };

struct FormItem {
    enum class Kind { Text, Field, Line, Box, Shade };
    Kind kind = Kind::Text;
    double x = 0, y = 0, w = 0, h = 0;  // a line: from (x, y) to (w, h)
    std::string text;                   // Text
    int entry = -1;                     // Field: index into the text array (-1: the text is a pattern)
    FormAlign align = FormAlign::Left;
    double size = 0;  // points; 0: the form's
    bool bold = false;
    FormFont font = FormFont::Serif;
    double width = 0.2;  // lines and boxes, mm
    double gray = 0.9;   // shades: 0 black .. 1 white
    bool trim = false;   // fields: blanks at both ends left out
};

struct Form {
    short paper = DMPAPER_A4;
    short orientation = DMORIENT_PORTRAIT;
    double height = 10.0;  // mm
    double size = 9.0;     // points
    FormFont font = FormFont::Serif;
    std::vector<FormItem> items;
};

// The entries that a field shows: its entry, or those its pattern names
// ("{15}×{16}": entries 15 and 16 joined by "×").
std::vector<int> FieldEntries(const FormItem& item);
// The text of a text item, or of a field filled with the entries given.
std::string ItemText(const FormItem& item, const std::map<int, std::string>& values);

// Reads a form from its text. FALSE with a message ("line 3: ...") on the
// first line it cannot read; the form is then not to be used.
bool ParseForm(const std::string& text, Form& form, std::string* error = nullptr);
// Reads a form file (at most 1 MB). FALSE with the reason, for the user,
// when the file is missing, cannot be read, is not a form or holds nothing.
inline constexpr std::size_t kMaxFormBytes = 1 << 20;
bool LoadForm(const std::string& path, Form& form, std::string* error = nullptr);

// The font family of printed and exported texts. The Morisawa BIZ UD fonts
// keep the unified ideographs apart from their look-alike radicals, so that
// a PDF's text layer holds the characters as written; "mono" is the one with
// fixed-width digits and blanks.
const char* FormFontFamily(FormFont font);

// The paper size in millimetres (width, height) for the orientation.
void PaperSize(short paper, short orientation, double* widthMm, double* heightMm);

}  // namespace platform::gui
