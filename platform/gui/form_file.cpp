/*
 * Turns the text of a print form into a Form and gives back the texts that its items show.
 * LoadForm reads the bytes and hands them to ParseForm, which cuts the text into lines, lets
 * Tokenize split each into words and acts on the first word. Field patterns go through
 * ForEachPiece both when they are checked during parsing and when ItemText and FieldEntries use
 * them later, so the two sides agree on what a pattern means. Nothing is shared between calls: the
 * results live in the caller's Form and error string.
 */
#include "platform/gui/form_file.h"

#include <charconv>
#include <cstdint>

#include "platform/core/files.h"

namespace platform::gui {

namespace {

// Splits a line into words; a word in double quotes may hold blanks and the
// escapes \" \\ \n. A "#" outside quotes starts a comment.
bool Tokenize(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted) {
    // The two vectors grow in step: quoted[k] tells whether words[k] stood in quotes, which lets
    // ParseForm tell the text "5" from the number 5.
    std::size_t i = 0, n = line.size();
    while (i < n) {
        char c = line[i];
        // The carriage return counts as a blank, so lines ending in CR LF read the same as those
        // ending in LF.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Tested only where a word begins, so a # in the middle of an unquoted word stays part of
        // that word.
        if (c == '#') break;
        if (c == '"') {
            std::string w;
            ++i;
            bool closed = false;
            while (i < n) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // \n becomes a line break and any other escaped character stands for itself. A
                // backslash that ends the line has nothing to escape and is kept, but the text is
                // then unclosed and the line is refused.
                if (d == '\\' && i < n) {
                    char e = line[i++];
                    w += e == 'n' ? '\n' : e;
                } else {
                    w += d;
                }
            }
            if (!closed) return false;
            words.push_back(w);
            quoted.push_back(true);
            continue;
        }
        std::size_t start = i;
        while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        words.push_back(line.substr(start, i - start));
        quoted.push_back(false);
    }
    return true;
}

// The whole word must be a number: from_chars stops at the first character it cannot use, so
// "12mm" fails the r.ptr == e test. The range test also turns away infinities and NaN, as a
// comparison with NaN is false. The result may have been written even when FALSE is returned.
bool Number(const std::string& s, double& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && out > -10000 && out < 10000;
}

// Calls f with each piece of a field pattern: a literal text (entry -1) or
// an entry named "{N}". FALSE on a brace that names no entry 0-9999.
template <class F>
bool ForEachPiece(const std::string& pattern, F&& f) {
    std::size_t i = 0;
    while (i < pattern.size()) {
        std::size_t open = pattern.find('{', i);
        std::size_t close = pattern.find('}', i);
        // With no brace left both positions are npos, so this lets a plain tail through. It
        // refuses a "}" that comes before the next "{" or has none; hence literal braces cannot be
        // written in a pattern.
        if (close < open) return false;
        if (open == std::string::npos) {
            f(-1, pattern.substr(i));
            break;
        }
        if (open > i) f(-1, pattern.substr(i, open - i));
        close = pattern.find('}', open);
        // At most four digits fit: in "{9999}" the braces are 5 apart, in "{10000}" they are 6
        // apart. Pieces before a bad brace have already been passed to f by then, so a caller that
        // collects them must check the pattern first, as ParseForm does.
        if (close == std::string::npos || close == open + 1 || close - open > 5) return false;
        int entry = 0;
        for (std::size_t k = open + 1; k < close; ++k) {
            if (pattern[k] < '0' || pattern[k] > '9') return false;
            entry = entry * 10 + (pattern[k] - '0');
        }
        f(entry, std::string());
        i = close + 1;
    }
    return true;
}

// A pattern must also name at least one entry; a purely literal one is refused. The call stands
// left of && because it is what sets the flag.
bool ValidPattern(const std::string& pattern) {
    bool any = false;
    return ForEachPiece(pattern, [&](int entry, const std::string&) { any = any || entry >= 0; }) && any;
}

// Applies one option word to the item. When options contradict each other the last one wins, as
// each simply overwrites the member.
bool Option(const std::string& word, FormItem& item, const Form& form) {
    auto eq = word.find('=');
    if (eq == std::string::npos) {
        if (word == "left")
            item.align = FormAlign::Left;
        else if (word == "center")
            item.align = FormAlign::Center;
        else if (word == "right")
            item.align = FormAlign::Right;
        else if (word == "bold")
            item.bold = true;
        else if (word == "trim")
            item.trim = true;
        else if (word == "serif")
            item.font = FormFont::Serif;
        else if (word == "sans")
            item.font = FormFont::Sans;
        else if (word == "mono")
            item.font = FormFont::Mono;
        else
            return false;
        return true;
    }
    std::string key = word.substr(0, eq);
    double v = 0;
    if (!Number(word.substr(eq + 1), v)) return false;
    // A known key with a value out of range ends in the same FALSE as an unknown key, so size=80
    // is reported as an unknown option.
    if (key == "size" && v > 0 && v <= 72)
        item.size = v;
    else if (key == "w" && v >= 0 && v <= 5)
        item.width = v;
    else if (key == "gray" && v >= 0 && v <= 1)
        item.gray = v;
    else
        return false;
    (void)form;
    return true;
}

}  // namespace

// Starts from a fresh Form, so nothing of an earlier content survives. An empty text, or one with
// only comments, succeeds with no items; LoadForm is what turns that away.
bool ParseForm(const std::string& text, Form& form, std::string* error) {
    form = Form();
    std::size_t pos = 0;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    // With <= the piece after the last line break is read too, as an empty line when the text ends
    // in one. pos then becomes size + 1, which ends the loop.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        std::vector<std::string> w;
        std::vector<bool> q;
        if (!Tokenize(line, w, q)) return fail("a quoted text is not closed");
        if (w.empty()) continue;
        const std::string& k = w[0];
        if (k == "paper") {
            if (w.size() != 3) return fail("paper SIZE ORIENTATION");
            if (w[1] == "A4")
                form.paper = DMPAPER_A4;
            else if (w[1] == "A3")
                form.paper = DMPAPER_A3;
            else if (w[1] == "B4")
                form.paper = DMPAPER_B4;
            else if (w[1] == "B5")
                form.paper = DMPAPER_B5;
            else
                return fail("unknown paper " + w[1]);
            if (w[2] == "portrait")
                form.orientation = DMORIENT_PORTRAIT;
            else if (w[2] == "landscape")
                form.orientation = DMORIENT_LANDSCAPE;
            else
                return fail("unknown orientation " + w[2]);
        } else if (k == "height" || k == "size") {
            // Zero is refused here, so a parsed form's size is positive and an item size of 0 can
            // mean "the form's".
            double v = 0;
            if (w.size() != 2 || !Number(w[1], v) || v <= 0) return fail(k + " VALUE");
            (k == "height" ? form.height : form.size) = v;
        } else if (k == "font") {
            if (w.size() != 2) return fail("font serif|sans|mono");
            if (w[1] == "serif")
                form.font = FormFont::Serif;
            else if (w[1] == "sans")
                form.font = FormFont::Sans;
            else if (w[1] == "mono")
                form.font = FormFont::Mono;
            else
                return fail("unknown font " + w[1]);
        } else if (k == "text" || k == "field" || k == "line" || k == "box" || k == "shade") {
            FormItem item;
            // The font is copied when the item is read, so a "font" line affects only the items
            // below it. The size is not copied: an item without its own keeps 0, and a "size" line
            // counts for the whole form wherever it stands.
            item.font = form.font;
            std::size_t i = 1;
            if (k == "field") {
                double e = 0;
                item.kind = FormItem::Kind::Field;
                // A quoted second word is a pattern and leaves entry at -1; an unquoted one must
                // be a whole number, so 15 is taken and 15.5 is not. The range is tested before
                // the conversion to int.
                if (w.size() >= 2 && q[1]) {
                    item.text = w[1];
                    if (!ValidPattern(item.text)) return fail("field \"PATTERN\": {ENTRY} 0-9999 expected");
                } else if (w.size() < 2 || !Number(w[1], e) || e < 0 || e > 9999 || e != int(e)) {
                    return fail("field ENTRY X Y W H");
                } else {
                    item.entry = int(e);
                }
                i = 2;
            } else {
                item.kind = k == "text"   ? FormItem::Kind::Text
                            : k == "line" ? FormItem::Kind::Line
                            : k == "box"  ? FormItem::Kind::Box
                                          : FormItem::Kind::Shade;
            }
            double* v[] = {&item.x, &item.y, &item.w, &item.h};
            for (double* p : v) {
                if (i >= w.size() || q[i] || !Number(w[i], *p)) return fail(k + ": four lengths expected");
                ++i;
            }
            // For a line, w and h are its end point rather than a size, so negative values are
            // allowed there.
            if (k != "line" && (item.w < 0 || item.h < 0)) return fail(k + ": negative size");
            if (k == "text") {
                if (i >= w.size() || !q[i]) return fail("text X Y W H \"TEXT\"");
                item.text = w[i++];
            }
            for (; i < w.size(); ++i)
                if (q[i] || !Option(w[i], item, form)) return fail("unknown option " + w[i]);
            form.items.push_back(item);
            // Tested after the item is added, so 10000 items pass and the next one fails.
            if (form.items.size() > 10000) return fail("too many items");
        } else {
            return fail("unknown keyword " + k);
        }
    }
    return true;
}

// Entries come in the order of the pattern, and one named twice is listed twice. Items other than
// fields give an empty list.
std::vector<int> FieldEntries(const FormItem& item) {
    std::vector<int> out;
    if (item.kind != FormItem::Kind::Field) return out;
    if (item.entry >= 0) return {item.entry};
    ForEachPiece(item.text, [&](int entry, const std::string&) {
        if (entry >= 0) out.push_back(entry);
    });
    return out;
}

// An entry missing from the map counts as an empty text. Lines, boxes and shades have no text.
std::string ItemText(const FormItem& item, const std::map<int, std::string>& values) {
    if (item.kind == FormItem::Kind::Text) return item.text;
    if (item.kind != FormItem::Kind::Field) return {};
    auto value = [&](int entry) {
        auto v = values.find(entry);
        return v == values.end() ? std::string() : v->second;
    };
    std::string text;
    if (item.entry >= 0)
        text = value(item.entry);
    else {
        // A pattern whose entries are all empty shows nothing.
        bool any = false;
        ForEachPiece(item.text, [&](int entry, const std::string& literal) {
            if (entry >= 0 && !value(entry).empty()) any = true;
            text += entry >= 0 ? value(entry) : literal;
        });
        // With "{15}×{16}", entries "3" and "" give "3×", while two empty entries give nothing
        // instead of a lone "×".
        if (!any) text.clear();
    }
    if (item.trim) {
        // Only the ASCII blank is trimmed. For " ab " b is 1 and e is 2, so two characters are
        // kept; a text of blanks alone finds no b and becomes empty.
        std::size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
        text = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
    }
    return text;
}

bool LoadForm(const std::string& path, Form& form, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // A folder at the path is not reported as missing; it goes on to the read.
    if (!platform::FileExists(path) && !platform::FolderExists(path)) return fail("ファイルがありません。");
    std::vector<std::uint8_t> bytes;
    if (!platform::ReadFileBytes(path, kMaxFormBytes, bytes)) return fail("ファイルを読み込めません。");
    std::string why;
    // The parser's message carries the line number and is put inside the sentence for the user.
    // The form may be partly filled after a failure.
    if (!ParseForm(std::string(bytes.begin(), bytes.end()), form, &why))
        return fail("様式の書き方に誤りがあります (" + why + ")。");
    if (form.items.empty()) return fail("様式に何も書かれていません。");
    return true;
}

const char* FormFontFamily(FormFont font) {
    switch (font) {
    case FormFont::Sans: return "BIZ UDPGothic";
    case FormFont::Mono: return "BIZ UDGothic";
    default: return "BIZ UDPMincho";
    }
}

// A paper not listed gets the A4 size. The table holds portrait sizes, and landscape swaps them:
// A4 gives 297 by 210.
void PaperSize(short paper, short orientation, double* widthMm, double* heightMm) {
    double w = 210, h = 297;
    switch (paper) {
    case DMPAPER_A3: w = 297, h = 420; break;
    case DMPAPER_B4: w = 257, h = 364; break;
    case DMPAPER_B5: w = 182, h = 257; break;
    default: break;
    }
    if (orientation == DMORIENT_LANDSCAPE) std::swap(w, h);
    *widthMm = w;
    *heightMm = h;
}

}  // namespace platform::gui
