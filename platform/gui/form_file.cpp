#include "platform/gui/form_file.h"

#include <charconv>
#include <cstdint>

#include "platform/core/files.h"

namespace platform::gui {

namespace {

// Splits a line into words; a word in double quotes may hold blanks and the
// escapes \" \\ \n. A "#" outside quotes starts a comment.
bool Tokenize(const std::string& line, std::vector<std::string>& words, std::vector<bool>& quoted) {
    std::size_t i = 0, n = line.size();
    while (i < n) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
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

bool Number(const std::string& s, double& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && out > -10000 && out < 10000;
}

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

bool ParseForm(const std::string& text, Form& form, std::string* error) {
    form = Form();
    std::size_t pos = 0;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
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
            item.font = form.font;
            std::size_t i = 1;
            if (k == "field") {
                double e = 0;
                if (w.size() < 2 || !Number(w[1], e) || e < 0 || e > 9999 || e != int(e))
                    return fail("field ENTRY X Y W H");
                item.kind = FormItem::Kind::Field;
                item.entry = int(e);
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
            if (k != "line" && (item.w < 0 || item.h < 0)) return fail(k + ": negative size");
            if (k == "text") {
                if (i >= w.size() || !q[i]) return fail("text X Y W H \"TEXT\"");
                item.text = w[i++];
            }
            for (; i < w.size(); ++i)
                if (q[i] || !Option(w[i], item, form)) return fail("unknown option " + w[i]);
            form.items.push_back(item);
            if (form.items.size() > 10000) return fail("too many items");
        } else {
            return fail("unknown keyword " + k);
        }
    }
    return true;
}

bool LoadForm(const std::string& path, Form& form, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!platform::FileExists(path) && !platform::FolderExists(path)) return fail("ファイルがありません。");
    std::vector<std::uint8_t> bytes;
    if (!platform::ReadFileBytes(path, kMaxFormBytes, bytes)) return fail("ファイルを読み込めません。");
    std::string why;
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
