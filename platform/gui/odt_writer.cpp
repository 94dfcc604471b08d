/*
 * Rebuilds printed form pages as an OpenDocument text file in which every page is one table.
 * AddPage stacks the bands of a page, sorts their texts, boxes, shades and rules into rows and
 * column edges, and stores a table whose cells refer to styles by index. Those style lists are
 * shared by the whole document, and ContentXml later turns the same indices into style names, so
 * an index has to stay valid once given out. StylesXml adds the paper and margins, and Write packs
 * everything into a zip. Pages must therefore be added in print order before Write is called.
 */
#include "platform/gui/odt_writer.h"

#include <zip.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform::gui {

namespace {

const char* Family(FormFont f) { return FormFontFamily(f); }

// Two decimals are kept, so 0.3 becomes "0.30mm" and anything under 0.005 prints as zero.
std::string Mm(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2fmm", v);
    return buf;
}

// Works byte by byte, which leaves UTF-8 intact. The cast to unsigned char matters here: with a
// signed char the bytes from 0x80 up would be negative and be dropped as control characters. A
// carriage return is dropped too.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // Control characters other than tab and newline are not XML.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') break;
            out += c;
        }
    }
    return out;
}

const char* kNamespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
    " xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\""
    " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
    " office:version=\"1.2\"";

// The family name serves as the style name as well, because TextProperties refers to a face by
// that name. Both content.xml and styles.xml carry these declarations, since each names fonts in
// its own text properties.
std::string FontFaces() {
    std::string s = "<office:font-face-decls>";
    for (FormFont f : {FormFont::Serif, FormFont::Sans, FormFont::Mono}) {
        s += "<style:font-face style:name=\"" + std::string(Family(f)) + "\" svg:font-family=\"'" + Family(f) +
             "'\" style:font-family-generic=\"" +
             (f == FormFont::Serif  ? "roman"
              : f == FormFont::Mono ? "modern"
                                    : "swiss") +
             "\"" + (f == FormFont::Mono ? " style:font-pitch=\"fixed\"" : " style:font-pitch=\"variable\"") + "/>";
    }
    return s + "</office:font-face-decls>";
}

// Western and East Asian text properties alike.
std::string TextProperties(FormFont font, double size, bool bold, int scale = 100) {
    // The size is written with one decimal, so two sizes that differ by less than that can be
    // separate styles and still print alike.
    char pt[32];
    std::snprintf(pt, sizeof pt, "%.1fpt", size);
    std::string s = "<style:text-properties style:font-name=\"" + std::string(Family(font)) +
                    "\" style:font-name-asian=\"" + Family(font) + "\" fo:font-size=\"" + pt +
                    "\" style:font-size-asian=\"" + pt +
                    "\" fo:language=\"ja\" fo:country=\"JP\" style:language-asian=\"ja\" style:country-asian=\"JP\"";
    if (bold) s += " fo:font-weight=\"bold\" style:font-weight-asian=\"bold\"";
    // The scale only narrows a text; at 100 the attribute is left out.
    if (scale < 100) s += " style:text-scale=\"" + std::to_string(scale) + "%\"";
    return s + "/>";
}

// The cells' padding at the left and the right, mm.
constexpr double kCellPaddingMm = 0.3;
// There are 1440 twips in an inch, so about 56.7 in a millimetre. FormTextFont makes one pixel
// stand for one twip, which is why this factor converts its measured widths.
constexpr double kTwipsPerMm = 1440.0 / 25.4;

// The side padding is the constant that AddPage takes off the column edges when it works out
// margins, tab stops and room. Writing another value here would shift the texts and falsify their
// scaling.
std::string Padding() {
    return "fo:padding-top=\"0.2mm\" fo:padding-bottom=\"0.2mm\" fo:padding-left=\"" + Mm(kCellPaddingMm) +
           "\" fo:padding-right=\"" + Mm(kCellPaddingMm) + "\"";
}

}  // namespace

// A reader of the format folds runs of blanks into one and drops those at the start of a
// paragraph, so such blanks are written as a counted element. "a  b" gives a, then text:s with a
// count of 2, then b, while the single blank in "a b" stays a plain character.
std::string OdtText(const std::string& text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == ' ') {
            std::size_t n = 0;
            while (i + n < text.size() && text[i + n] == ' ') ++n;
            if (n == 1 && i > 0)
                out += ' ';
            else
                out += "<text:s text:c=\"" + std::to_string(n) + "\"/>";
            i += n;
            continue;
        }
        if (c == '\n') {
            out += "<text:line-break/>";
        } else if (c == '\t') {
            out += "<text:tab/>";
        } else {
            // One byte at a time is enough, because Escape passes the bytes of a multi-byte
            // character through unchanged.
            out += Escape(std::string(1, c));
        }
        ++i;
    }
    return out;
}

// The pixel size is the size in twips: 9 points become 180 pixels. Measuring at this large size
// also keeps rounding errors small. The lower bound of 1 is there because Qt accepts no pixel size
// of zero or less.
QFont FormTextFont(FormFont font, double points, bool bold) {
    QFont f(QString::fromUtf8(FormFontFamily(font)));
    f.setPixelSize(std::max(1, int(std::lround(points * 20.0))));
    f.setBold(bold);
    return f;
}

// Gives the width of the widest line. Font metrics need a running QGuiApplication; without one the
// result is 0, which TextStyleOf takes as "not measured" and leaves the text unscaled.
double FormTextWidthMm(const std::string& text, FormFont font, double points, bool bold) {
    if (text.empty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
    QFontMetricsF fm(FormTextFont(font, points, bold));
    double width = 0;
    for (const QString& line : QString::fromStdString(text).split('\n'))
        width = std::max(width, fm.horizontalAdvance(line));
    return width / kTwipsPerMm;
}

// Returns the index of an equal style, adding it when there is none. Entries are not removed or
// reordered here, so earlier indices stay good. The search is linear, and a style field left out
// of the comparison would merge styles that differ.
template <class T>
int OdtDocument::Intern(std::vector<T>& styles, const T& s) {
    for (std::size_t i = 0; i < styles.size(); ++i)
        if (styles[i] == s) return int(i);
    styles.push_back(s);
    return int(styles.size() - 1);
}

// Chooses the text style, narrowing the glyphs when the text is wider than its room. With 40 mm of
// room, 38.8 count; a text 50 mm wide then gets floor(77.6) = 77 percent. Rounding down keeps it
// within the room, and the result does not fall below 1. An item without a size of its own takes
// the form's.
int OdtDocument::TextStyleOf(const FormItem& item, double formSize, const std::string& text, double roomMm) {
    const double size = item.size > 0 ? item.size : formSize;
    // A little room for the word processor's own measure of the glyphs.
    const double room = roomMm * 0.97;
    const double width = FormTextWidthMm(text, item.font, size, item.bold);
    int scale = 100;
    if (width > 0 && room > 0 && width > room) scale = std::max(1, int(std::floor(100.0 * room / width)));
    return Intern(m_textStyles, TextStyle{item.font, size, item.bold, scale});
}

namespace {

// Edges in page millimetres, with y growing downwards from the top of the first band.
struct Rect {
    double x0, y0, x1, y1;
};

// A text of a page: its box in page millimetres and its item.
struct PageText {
    Rect r;
    // Borrowed from the band's form, which has to live until AddPage returns. The text itself is
    // held by value.
    const FormItem* item;
    double formSize;
    std::string text;
};

// A ruled box or a shaded area of a page.
struct PageBox {
    Rect r;
    double rule;  // 0: shading only
    int gray;     // -1: none
};

struct PageRule {
    double x0, x1, y, width;
};

// True when two ranges share more than 0.1 mm, so neighbours that only touch do not count: 10 to
// 20 and 20 to 30 share nothing.
bool Overlap(double a0, double a1, double b0, double b1) { return std::min(a1, b1) - std::max(a0, b0) > 0.1; }

}  // namespace

// Works in stages that depend on each other: collect the items in page coordinates, give texts to
// boxes, find the rows, plan rows and gaps, attach the rules to gaps, derive the columns, and only
// then build cells. Columns come after the rules because the ends of a rule are column edges too.
void OdtDocument::AddPage(const std::vector<OdtBand>& bands) {
    std::vector<PageText> texts;
    std::vector<PageBox> boxes, shades;
    std::vector<PageRule> rules;
    double y = 0;
    for (const OdtBand& band : bands) {
        const Form& f = *band.form;
        // The document has one page layout, so the paper comes from the start of the first page.
        // Forms of later pages do not change it.
        if (m_tables.empty() && texts.empty() && boxes.empty()) {
            m_paper = f.paper;
            m_orientation = f.orientation;
        }
        for (const FormItem& it : f.items) {
            // The band's offset is added to y only, as bands lie one below the other from the same
            // left edge.
            Rect r{it.x, y + it.y, it.x + it.w, y + it.y + it.h};
            switch (it.kind) {
            case FormItem::Kind::Text:
            case FormItem::Kind::Field: texts.push_back({r, &it, f.size, ItemText(it, *band.values)}); break;
            case FormItem::Kind::Box: boxes.push_back({r, it.width, -1}); break;
            // A gray level from 0 to 1 becomes 0 to 255, so 0.8 is stored as 204.
            case FormItem::Kind::Shade: shades.push_back({r, 0, int(std::lround(it.gray * 255))}); break;
            // For a line, w and h hold the end point and not a size, hence the comparison of y
            // with h and the minimum and maximum of x and w. The rectangle computed above has no
            // meaning for this kind.
            case FormItem::Kind::Line:
                // Horizontal rules only: the forms draw no others.
                if (std::fabs(it.y - it.h) < 0.01 && it.w != it.x)
                    rules.push_back({std::min(it.x, it.w), std::max(it.x, it.w), y + it.y, it.width});
                break;
            }
        }
        y += f.height;
    }
    // A shade on a box is the box's shading; one elsewhere a cell of its own.
    for (const PageBox& shade : shades) {
        // All four edges have to agree within 0.05 mm. The box then keeps its rule and takes the
        // gray; an unmatched shade joins the boxes with a rule of 0 and so becomes a cell without
        // borders.
        PageBox* on = nullptr;
        for (PageBox& b : boxes)
            if (std::fabs(b.r.x0 - shade.r.x0) < 0.05 && std::fabs(b.r.y0 - shade.r.y0) < 0.05 &&
                std::fabs(b.r.x1 - shade.r.x1) < 0.05 && std::fabs(b.r.y1 - shade.r.y1) < 0.05)
                on = &b;
        if (on)
            on->gray = shade.gray;
        else
            boxes.push_back(shade);
    }
    const double pageHeight = y;

    // A cell: a box with the texts whose centre lies in it, or texts
    // outside boxes that overlap sideways.
    struct Piece {
        Rect r;
        int box = -1;  // index into boxes, -1 free texts
        std::vector<const PageText*> texts;
    };
    std::vector<Piece> pieces;
    // Piece b belongs to box b. The search for the box around a text relies on this, so pieces
    // must not be sorted or extended before it is done.
    for (std::size_t b = 0; b < boxes.size(); ++b) pieces.push_back({boxes[b].r, int(b), {}});
    // Holds pointers into texts, as the pieces do. That vector no longer grows from here on, which
    // keeps them valid.
    std::vector<const PageText*> free;
    for (const PageText& t : texts) {
        const double cx = (t.r.x0 + t.r.x1) / 2, cy = (t.r.y0 + t.r.y1) / 2;
        Piece* in = nullptr;
        // The search does not stop at the first hit, so when boxes lie inside one another the last
        // one listed gets the text. A centre exactly on an edge is outside.
        for (std::size_t b = 0; b < boxes.size(); ++b)
            if (cx > boxes[b].r.x0 && cx < boxes[b].r.x1 && cy > boxes[b].r.y0 && cy < boxes[b].r.y1) in = &pieces[b];
        if (in)
            in->texts.push_back(&t);
        else
            free.push_back(&t);
    }
    // Rows: the pieces that overlap vertically, free texts included.
    struct Band {
        double y0, y1;
    };
    // Merges the vertical extents into rows. Sorted by top, each span needs comparing with the
    // last row only. Spans 10 to 18 and 16 to 24 form one row from 10 to 24; a span starting at 24
    // opens the next, since an overlap of up to 0.1 mm counts as touching.
    std::vector<Band> rowBands;
    {
        std::vector<Band> spans;
        for (const Piece& p : pieces) spans.push_back({p.r.y0, p.r.y1});
        for (const PageText* t : free) spans.push_back({t->r.y0, t->r.y1});
        std::sort(spans.begin(), spans.end(), [](const Band& a, const Band& b) { return a.y0 < b.y0; });
        for (const Band& s : spans) {
            if (!rowBands.empty() && s.y0 < rowBands.back().y1 - 0.1)
                rowBands.back().y1 = std::max(rowBands.back().y1, s.y1);
            else
                rowBands.push_back(s);
        }
    }
    // Finds the row by a top edge. With rows 10 to 24 and 24 to 30, a top of 24 belongs to the
    // second, because the last 0.05 mm of a row no longer counts as part of it. It is called for
    // existing pieces or texts only, so there is at least one row for the fallback.
    auto rowOf = [&](double y0) {
        for (std::size_t i = 0; i < rowBands.size(); ++i)
            if (y0 >= rowBands[i].y0 - 0.1 && y0 < rowBands[i].y1 - 0.05) return i;
        return rowBands.size() - 1;
    };
    // Free texts of a row that overlap sideways share a piece.
    std::vector<std::vector<Piece>> rowPieces(rowBands.size());
    // The pieces are moved out, so the pieces vector must not be read after this loop.
    for (Piece& p : pieces) rowPieces[rowOf(p.r.y0)].push_back(std::move(p));
    // Going from left to right lets a joined piece grow to the right while later texts are
    // compared with its full width.
    std::sort(free.begin(), free.end(), [](const PageText* a, const PageText* b) { return a->r.x0 < b->r.x0; });
    for (const PageText* t : free) {
        auto& row = rowPieces[rowOf(t->r.y0)];
        Piece* joined = nullptr;
        for (Piece& p : row)
            if (p.box < 0 && Overlap(p.r.x0, p.r.x1, t->r.x0, t->r.x1)) joined = &p;
        if (joined) {
            // Only the sideways extent grows. The vertical one may stay that of the first text,
            // because a piece without a box takes its top and bottom from the row.
            joined->r.x0 = std::min(joined->r.x0, t->r.x0);
            joined->r.x1 = std::max(joined->r.x1, t->r.x1);
            joined->texts.push_back(t);
        } else {
            row.push_back({t->r, -1, {t}});
        }
    }

    // The table's rows: content rows and the gaps between them, which
    // carry the rules.
    struct Planned {
        double y0, y1;
        int content;  // index into rowBands, -1 a gap
        std::vector<PageRule> rules;
    };
    std::vector<Planned> plan;
    double at = 0;
    // Runs once more than there are rows, to add the gap down to the page end. A single row from
    // 10 to 24 on a page of 50 mm gives a gap 0 to 10, the row, and a gap 24 to 50. Distances of
    // 0.2 mm or less get no gap.
    for (std::size_t i = 0; i <= rowBands.size(); ++i) {
        const double next = i < rowBands.size() ? rowBands[i].y0 : pageHeight;
        if (next - at > 0.2) plan.push_back({at, next, -1, {}});
        if (i < rowBands.size()) {
            plan.push_back({rowBands[i].y0, rowBands[i].y1, int(i), {}});
            at = rowBands[i].y1;
        }
    }
    for (const PageRule& rule : rules) {
        if (std::any_of(plan.begin(), plan.end(),
                        [&](const Planned& p) { return p.content >= 0 && rule.y > p.y0 + 0.3 && rule.y < p.y1 - 0.3; }))
            continue;  // inside a row: the forms draw none there
        // Takes the first gap that reaches within 0.3 mm of the rule, the same tolerance that the
        // test above uses for the rows.
        Planned* best = nullptr;
        for (Planned& p : plan)
            if (p.content < 0 && rule.y >= p.y0 - 0.3 && rule.y <= p.y1 + 0.3) {
                best = &p;
                break;
            }
        if (!best) {  // a rule between two rows that touch: a thin gap row of its own
            // The new gap goes behind every row that ends at or above the rule. It has no height
            // yet and gets the minimum of 0.3 mm when the row is built. A second rule at the same
            // height then finds this gap instead of adding another.
            std::size_t i = 0;
            while (i < plan.size() && plan[i].y1 <= rule.y + 0.05) ++i;
            best = &*plan.insert(plan.begin() + std::ptrdiff_t(i), Planned{rule.y, rule.y, -1, {}});
        }
        best->rules.push_back(rule);
    }

    // Column edges from every piece and rule.
    std::vector<double> edges{0};
    for (const auto& row : rowPieces)
        for (const Piece& p : row) edges.insert(edges.end(), {p.r.x0, p.r.x1});
    for (const PageRule& r : rules) edges.insert(edges.end(), {r.x0, r.x1});
    std::sort(edges.begin(), edges.end());
    {
        // Edges within 0.1 mm of the last one kept are dropped, as they would make slivers of
        // columns. Edges 0, 20, 20.05 and 60 leave 0, 20 and 60, so the columns are 20 and 40 mm
        // wide.
        std::vector<double> merged;
        for (double e : edges)
            if (merged.empty() || e - merged.back() > 0.1) merged.push_back(e);
        edges = merged;
    }
    // Maps a position to the nearest edge kept, so that an edge dropped by the merging still finds
    // its neighbour: 20.05 gives the index of 20.
    auto index = [&](double x) {
        std::size_t best = 0;
        for (std::size_t i = 0; i < edges.size(); ++i)
            if (std::fabs(edges[i] - x) < std::fabs(edges[best] - x)) best = i;
        return int(best);
    };
    Table table;
    for (std::size_t i = 1; i < edges.size(); ++i) table.widths.push_back(edges[i] - edges[i - 1]);
    // With no edge besides 0 there would be no column at all, so one of 10 mm stands in.
    if (table.widths.empty()) table.widths.push_back(10);
    const int columns = int(table.widths.size());
    if (plan.empty()) plan.push_back({0, 0, -1, {}});  // a table has a row
    const int emptyCell = Intern(m_cellStyles, CellStyle{});
    const int gapCell = Intern(m_cellStyles, CellStyle{0, 0, 0, -1, true});
    // The gap flag makes ContentXml give this paragraph a 1 point font. An empty paragraph in the
    // normal size would stretch a thin gap row to the height of a text line.
    const int gapPara = Intern(m_paraStyles, ParaStyle{FormAlign::Left, 0, 0, 0, {}, true});

    // Covers the columns from the cursor up to until with one empty cell. When they are already
    // covered it adds nothing, and the cursor does not move back. The spans of a row have to add
    // up to the number of columns, which is why both kinds of row end with a call to it.
    auto fill = [&](Row& row, int& cursor, int until, int style) {
        if (until > cursor) row.cells.push_back({until - cursor, style, {}});
        cursor = std::max(cursor, until);
    };
    for (const Planned& p : plan) {
        Row row;
        row.height = std::max(p.y1 - p.y0, 0.3);
        int cursor = 0;
        if (p.content < 0) {
            row.gap = true;
            std::vector<PageRule> rs = p.rules;
            std::sort(rs.begin(), rs.end(), [](const PageRule& a, const PageRule& b) { return a.x0 < b.x0; });
            for (const PageRule& r : rs) {
                // At least one column is spanned, even when both ends fall on the same edge.
                int s = index(r.x0), e = std::max(index(r.x1), s + 1);
                // A rule that starts over columns already used is left out, since a column can
                // belong to one cell only.
                if (s < cursor) continue;
                fill(row, cursor, s, gapCell);
                // The rule becomes a border of the gap row, on the side it is nearer to. In a gap
                // from 30 to 50, a rule at 31 is 1 mm from the top and 19 from the bottom, so it
                // is drawn as the top border.
                const bool top = r.y - p.y0 <= p.y1 - r.y;
                row.cells.push_back(
                    {e - s, Intern(m_cellStyles, CellStyle{0, top ? r.width : 0, top ? 0 : r.width, -1, true}), {}});
                cursor = e;
            }
            fill(row, cursor, columns, gapCell);
            for (Cell& c : row.cells) c.paras.push_back({{}, false, gapPara});
            table.rows.push_back(std::move(row));
            continue;
        }
        auto& ps = rowPieces[std::size_t(p.content)];
        // The cursor only moves right, so the pieces have to come in the order of their left
        // edges.
        std::sort(ps.begin(), ps.end(), [](const Piece& a, const Piece& b) { return a.r.x0 < b.r.x0; });
        for (Piece& piece : ps) {
            int s = index(piece.r.x0), e = std::max(index(piece.r.x1), s + 1);
            if (s < cursor) s = cursor;  // overlaps the cell before it
            if (e <= s) continue;
            fill(row, cursor, s, emptyCell);
            Cell cell;
            cell.span = e - s;
            const PageBox* box = piece.box >= 0 ? &boxes[std::size_t(piece.box)] : nullptr;
            // Only the width of the box's rule and its gray go into the style, so all boxes drawn
            // alike share one entry.
            cell.style = Intern(m_cellStyles, CellStyle{box ? box->rule : 0, 0, 0, box ? box->gray : -1, false});
            // The cell's lines: its texts that overlap vertically, left to right.
            std::sort(piece.texts.begin(), piece.texts.end(),
                      [](const PageText* a, const PageText* b) { return a->r.y0 < b->r.y0; });
            // Groups the texts into lines by the same merging as the rows: texts at 10 to 14 and
            // 10.5 to 14.5 share a line, and one starting at 15 begins the next.
            std::vector<std::vector<const PageText*>> lines;
            double lineEnd = -1;
            for (const PageText* t : piece.texts) {
                if (lines.empty() || t->r.y0 >= lineEnd - 0.1) {
                    lines.emplace_back();
                    lineEnd = t->r.y1;
                }
                lines.back().push_back(t);
                lineEnd = std::max(lineEnd, t->r.y1);
            }
            // The limits of the text area inside the padding. Margins and tab stops are measured
            // from them, and not from the cell's border.
            const double left = edges[std::size_t(s)] + kCellPaddingMm;
            const double right = edges[std::size_t(e)] - kCellPaddingMm;
            // Lines that leave part of the cell's height free keep their
            // place: each line and each free part is a paragraph of its height.
            const double cellTop = box ? piece.r.y0 : p.y0, cellBottom = box ? piece.r.y1 : p.y1;
            // A single line that about fills its cell is left to the vertical centring of the cell
            // style. Otherwise the heights are spelled out: in a cell from 10 to 20, a text from
            // 10 to 14 becomes a paragraph 4 mm high followed by an empty one of 6 mm. Free parts
            // of up to 1 mm are ignored.
            bool placed = lines.size() > 1;
            if (!lines.empty()) {
                double top = 1e9, bottom = -1e9;
                for (const PageText* t : lines.front()) top = std::min(top, t->r.y0);
                for (const PageText* t : lines.back()) bottom = std::max(bottom, t->r.y1);
                placed = placed || top - cellTop > 1.0 || cellBottom - bottom > 1.0;
            }
            auto freePart = [&](double height) {
                if (placed && height > 1.0)
                    cell.paras.push_back(
                        {{}, false, Intern(m_paraStyles, ParaStyle{FormAlign::Left, 0, 0, height, {}, false})});
            };
            double lineTop = cellTop;
            for (auto& line : lines) {
                std::sort(line.begin(), line.end(),
                          [](const PageText* a, const PageText* b) { return a->r.x0 < b->r.x0; });
                double y0 = 1e9, y1 = -1e9;
                for (const PageText* t : line) y0 = std::min(y0, t->r.y0), y1 = std::max(y1, t->r.y1);
                freePart(y0 - lineTop);
                // Taking the maximum keeps the position from moving up, so no space is counted
                // twice.
                lineTop = std::max(lineTop, y1);
                Para para;
                // This ps is the paragraph's style and hides the row's list of pieces, which has
                // the same name outside the loop.
                ParaStyle ps;
                // The part of a line that sticks out above the cell is not counted.
                if (placed) ps.lineHeight = y1 - std::max(y0, cellTop);
                if (line.size() == 1) {
                    const PageText& t = *line[0];
                    ps.align = t.item->align;
                    // In a cell from 20 to 60 the text area is 20.3 to 59.7. A text box from 22 to
                    // 50 then gets a left margin of 1.7, a right margin of 9.7 and 28 mm of room.
                    // Negative margins are cut to zero when the box reaches beyond the text area.
                    ps.left = std::max(0.0, t.r.x0 - left);
                    ps.right = std::max(0.0, right - t.r.x1);
                    const double room = std::min(t.r.x1, right) - std::max(t.r.x0, left);
                    if (!t.text.empty()) para.spans.push_back({t.text, TextStyleOf(*t.item, t.formSize, t.text, room)});
                } else {
                    // Each text at the place the print gives it, by a tab stop.
                    para.tabbed = true;
                    for (const PageText* t : line) {
                        const double x = t->item->align == FormAlign::Right    ? t->r.x1
                                         : t->item->align == FormAlign::Center ? (t->r.x0 + t->r.x1) / 2
                                                                               : t->r.x0;
                        // The stop is measured from the text area: a right-aligned text ending at
                        // 60 in an area starting at 20.3 has its stop at 39.7. The clamp keeps it
                        // inside the cell, and the inner maximum keeps the upper bound from
                        // falling below the lower one in a very narrow cell.
                        double stop = std::clamp(x - left, 0.1, std::max(0.1, right - left));
                        // A stop where the text before it ends would be passed by: the next one
                        // lies just after it.
                        if (!ps.tabs.empty()) stop = std::max(stop, ps.tabs.back().at + 0.2);
                        ps.tabs.push_back({stop, t->item->align});
                        para.spans.push_back({t->text, TextStyleOf(*t->item, t->formSize, t->text, t->r.x1 - t->r.x0)});
                    }
                }
                para.style = Intern(m_paraStyles, ps);
                cell.paras.push_back(std::move(para));
            }
            freePart(cellBottom - lineTop);
            if (cell.paras.empty()) cell.paras.push_back({});
            row.cells.push_back(std::move(cell));
            cursor = e;
        }
        fill(row, cursor, columns, emptyCell);
        // The cells made by fill come without paragraphs and get an empty one here.
        for (Cell& c : row.cells)
            if (c.paras.empty()) c.paras.push_back({});
        table.rows.push_back(std::move(row));
    }
    m_tables.push_back(std::move(table));
}

// Reads the stored tables back as page, row and cell texts. Gap rows are skipped, paragraphs are
// parted by a newline and the texts of a line by a tab. Paragraphs that only hold free space count
// as well, so a text placed low in its cell starts with a newline.
std::vector<std::vector<std::vector<std::string>>> OdtDocument::Rows() const {
    std::vector<std::vector<std::vector<std::string>>> pages;
    for (const Table& t : m_tables) {
        auto& page = pages.emplace_back();
        for (const Row& r : t.rows) {
            if (r.gap) continue;
            auto& row = page.emplace_back();
            for (const Cell& c : r.cells) {
                std::string text;
                for (std::size_t i = 0; i < c.paras.size(); ++i) {
                    if (i) text += '\n';
                    for (std::size_t k = 0; k < c.paras[i].spans.size(); ++k)
                        text += (k ? "\t" : "") + c.paras[i].spans[k].text;
                }
                row.push_back(text);
            }
        }
    }
    return pages;
}

namespace {

// The clamp keeps each part at two hex digits; 204 gives #cccccc.
std::string Gray(int g) {
    g = std::clamp(g, 0, 255);
    char buf[32];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", g, g, g);
    return buf;
}

std::string Rule(double mm) { return mm > 0 ? Mm(mm) + " solid #000000" : "none"; }

}  // namespace

// Style names are built from positions counted from 1: T1 for a table, T1.2 for its second column,
// T1.R3 for its third row, and C, P and S for cell, paragraph and text styles. The styles and the
// body build them separately, so a change of the scheme has to be made in both.
std::string OdtDocument::ContentXml() const {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content";
    s += kNamespaces;
    s += ">" + FontFaces() + "<office:automatic-styles>";
    for (std::size_t t = 0; t < m_tables.size(); ++t) {
        const Table& tab = m_tables[t];
        double total = 0;
        for (double w : tab.widths) total += w;
        std::string name = "T" + std::to_string(t + 1);
        // Each table after the first begins a new page; a break on the first would put an empty
        // page before it. With collapsing borders, two boxes side by side share one line instead
        // of showing two.
        s += "<style:style style:name=\"" + name + "\" style:family=\"table\"><style:table-properties style:width=\"" +
             Mm(total) + "\" table:align=\"left\" table:border-model=\"collapsing\"" +
             (t > 0 ? " fo:break-before=\"page\"" : "") + "/></style:style>";
        for (std::size_t c = 0; c < tab.widths.size(); ++c)
            s += "<style:style style:name=\"" + name + "." + std::to_string(c + 1) +
                 "\" style:family=\"table-column\"><style:table-column-properties style:column-width=\"" +
                 Mm(tab.widths[c]) + "\"/></style:style>";
        // The height is a minimum, so a row can still grow when its text needs more. Keeping it
        // together stops a page break from cutting through it.
        for (std::size_t r = 0; r < tab.rows.size(); ++r)
            s += "<style:style style:name=\"" + name + ".R" + std::to_string(r + 1) +
                 "\" style:family=\"table-row\"><style:table-row-properties style:min-row-height=\"" +
                 Mm(tab.rows[r].height) + "\" fo:keep-together=\"always\"/></style:style>";
    }
    for (std::size_t i = 0; i < m_cellStyles.size(); ++i) {
        const CellStyle& c = m_cellStyles[i];
        s += "<style:style style:name=\"C" + std::to_string(i + 1) +
             "\" style:family=\"table-cell\"><style:table-cell-properties";
        // A box has the same rule on its four sides. Other cells can carry lines at the top and
        // bottom only, which is how the rules in gap rows are drawn.
        if (c.box > 0)
            s += " fo:border=\"" + Rule(c.box) + "\"";
        else
            s += " fo:border-left=\"none\" fo:border-right=\"none\" fo:border-top=\"" + Rule(c.top) +
                 "\" fo:border-bottom=\"" + Rule(c.bottom) + "\"";
        // The normal padding of 0.2 mm above and below would already be more than the 0.3 mm of
        // the thinnest gap row.
        s += c.gap ? std::string(" fo:padding=\"0mm\"") : " " + Padding();
        s += " fo:background-color=\"" + (c.gray >= 0 ? Gray(c.gray) : std::string("transparent")) +
             "\" style:vertical-align=\"middle\"/></style:style>";
    }
    for (std::size_t i = 0; i < m_paraStyles.size(); ++i) {
        const ParaStyle& st = m_paraStyles[i];
        // Used only for paragraphs without tab stops. Where there are stops they carry the
        // alignment, and the paragraph has to begin at the start so that their positions hold.
        const char* align = st.align == FormAlign::Right ? "end" : st.align == FormAlign::Center ? "center" : "start";
        s += "<style:style style:name=\"P" + std::to_string(i + 1) +
             "\" style:family=\"paragraph\" style:parent-style-name=\"Standard\"><style:paragraph-properties "
             "fo:text-align=\"" +
             std::string(st.tabs.empty() ? align : "start") + "\" fo:margin-left=\"" + Mm(st.left) +
             "\" fo:margin-right=\"" + Mm(st.right) + "\" fo:margin-top=\"0mm\" fo:margin-bottom=\"0mm\"" +
             (st.lineHeight > 0 ? " fo:line-height=\"" + Mm(st.lineHeight) + "\"" : std::string()) +
             " style:text-autospace=\"none\" style:punctuation-wrap=\"simple\" style:line-break=\"normal\"";
        if (st.tabs.empty()) {
            s += "/>";
        } else {
            s += "><style:tab-stops>";
            for (const Tab& tab : st.tabs)
                s += "<style:tab-stop style:position=\"" + Mm(tab.at) + "\" style:type=\"" +
                     (tab.align == FormAlign::Right    ? "right"
                      : tab.align == FormAlign::Center ? "center"
                                                       : "left") +
                     "\"/>";
            s += "</style:tab-stops></style:paragraph-properties>";
        }
        if (st.gap) s += TextProperties(FormFont::Serif, 1.0, false);
        s += "</style:style>";
    }
    for (std::size_t i = 0; i < m_textStyles.size(); ++i) {
        const TextStyle& st = m_textStyles[i];
        s += "<style:style style:name=\"S" + std::to_string(i + 1) + "\" style:family=\"text\">" +
             TextProperties(st.font, st.size, st.bold, st.scale) + "</style:style>";
    }
    s += "</office:automatic-styles><office:body><office:text>";
    for (std::size_t t = 0; t < m_tables.size(); ++t) {
        const Table& tab = m_tables[t];
        std::string name = "T" + std::to_string(t + 1);
        s += "<table:table table:name=\"" + name + "\" table:style-name=\"" + name + "\">";
        for (std::size_t c = 0; c < tab.widths.size(); ++c)
            s += "<table:table-column table:style-name=\"" + name + "." + std::to_string(c + 1) + "\"/>";
        for (std::size_t r = 0; r < tab.rows.size(); ++r) {
            s += "<table:table-row table:style-name=\"" + name + ".R" + std::to_string(r + 1) + "\">";
            for (const Cell& cell : tab.rows[r].cells) {
                s += "<table:table-cell table:style-name=\"C" + std::to_string(cell.style + 1) + "\"";
                if (cell.span > 1) s += " table:number-columns-spanned=\"" + std::to_string(cell.span) + "\"";
                s += " office:value-type=\"string\">";
                for (const Para& p : cell.paras) {
                    s += "<text:p";
                    if (p.style >= 0) s += " text:style-name=\"P" + std::to_string(p.style + 1) + "\"";
                    s += ">";
                    for (const Span& sp : p.spans) {
                        // Every text of such a line has a stop of its own, the first included, so
                        // the tabs and the stops match one to one.
                        if (p.tabbed) s += "<text:tab/>";
                        s += "<text:span text:style-name=\"S" + std::to_string(sp.style + 1) + "\">" +
                             OdtText(sp.text) + "</text:span>";
                    }
                    s += "</text:p>";
                }
                s += "</table:table-cell>";
                // The columns under a span still need an element each: a cell over three columns
                // is followed by two covered ones.
                for (int k = 1; k < cell.span; ++k) s += "<table:covered-table-cell/>";
            }
            s += "</table:table-row>";
        }
        s += "</table:table>";
    }
    s += "</office:text></office:body></office:document-content>\n";
    return s;
}

// The table starts at the margins, so position 0 of a form lies at leftMarginMm and topMarginMm on
// the paper. The same two values are used for the right and the bottom.
std::string OdtDocument::StylesXml() const {
    double w = 210, h = 297;
    PaperSize(m_paper, m_orientation, &w, &h);
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles";
    s += kNamespaces;
    s += ">" + FontFaces() +
         "<office:styles><style:default-style style:family=\"paragraph\"><style:paragraph-properties "
         "style:text-autospace=\"none\" style:punctuation-wrap=\"simple\"/>" +
         TextProperties(FormFont::Serif, 9.0, false) +
         "</style:default-style><style:style style:name=\"Standard\" style:family=\"paragraph\" "
         "style:class=\"text\"/></office:styles><office:automatic-styles><style:page-layout style:name=\"pm1\">"
         "<style:page-layout-properties fo:page-width=\"" +
         Mm(w) + "\" fo:page-height=\"" + Mm(h) + "\" style:print-orientation=\"" +
         (m_orientation == DMORIENT_LANDSCAPE ? "landscape" : "portrait") + "\" fo:margin-left=\"" + Mm(leftMarginMm) +
         "\" fo:margin-right=\"" + Mm(leftMarginMm) + "\" fo:margin-top=\"" + Mm(topMarginMm) +
         "\" fo:margin-bottom=\"" + Mm(topMarginMm) +
         "\"/></style:page-layout></office:automatic-styles><office:master-styles><style:master-page "
         "style:name=\"Standard\" style:page-layout-name=\"pm1\"/></office:master-styles></office:document-styles>\n";
    return s;
}

// Builds the whole package in memory and returns false when any step fails. The order of the
// entries counts: the format wants mimetype first, so that the file type can be read at a fixed
// place.
bool OdtDocument::Write(const std::string& path) const {
    const std::string files[][2] = {
        {"mimetype", "application/vnd.oasis.opendocument.text"},
        {"META-INF/manifest.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest "
         "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">"
         "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
         "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
         "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
         "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>"
         "<manifest:file-entry manifest:full-path=\"meta.xml\" manifest:media-type=\"text/xml\"/>"
         "</manifest:manifest>\n"},
        {"content.xml", ContentXml()},
        {"styles.xml", StylesXml()},
        {"meta.xml", std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-meta") + kNamespaces +
                         "><office:meta><meta:generator>MAVO</meta:generator><dc:title>概算工事費</dc:title>"
                         "<dc:language>ja-JP</dc:language></office:meta></office:document-meta>\n"},
    };
    int err = 0;
    // libzip writes a temporary file and renames it over the path on close.
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za) return false;
    for (const auto& f : files) {
        // The last argument of 0 leaves the buffer with the caller. The data is read only when the
        // archive is closed, so files has to stay alive until then.
        zip_source_t* src = zip_source_buffer(za, f[1].data(), f[1].size(), 0);
        if (!src) {
            zip_discard(za);
            return false;
        }
        // Once added, the source belongs to the archive. After a failure it still belongs to this
        // function and is freed here, before the archive is discarded.
        zip_int64_t idx = zip_file_add(za, f[0].c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            zip_source_free(src);
            zip_discard(za);
            return false;
        }
        // The mimetype entry is stored uncompressed, as the format requires, so that its text
        // stands readable in the file.
        zip_set_file_compression(za, zip_uint64_t(idx), f[0] == "mimetype" ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    // The real writing happens here, so a full disk or a missing right shows up at this point. A
    // failed close leaves the archive open, and discarding it releases the memory.
    if (zip_close(za) != 0) {
        zip_discard(za);
        return false;
    }
    return true;
}

}  // namespace platform::gui
