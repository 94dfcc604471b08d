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

std::string Mm(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2fmm", v);
    return buf;
}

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
    char pt[32];
    std::snprintf(pt, sizeof pt, "%.1fpt", size);
    std::string s = "<style:text-properties style:font-name=\"" + std::string(Family(font)) +
                    "\" style:font-name-asian=\"" + Family(font) + "\" fo:font-size=\"" + pt +
                    "\" style:font-size-asian=\"" + pt +
                    "\" fo:language=\"ja\" fo:country=\"JP\" style:language-asian=\"ja\" style:country-asian=\"JP\"";
    if (bold) s += " fo:font-weight=\"bold\" style:font-weight-asian=\"bold\"";
    if (scale < 100) s += " style:text-scale=\"" + std::to_string(scale) + "%\"";
    return s + "/>";
}

// The cells' padding at the left and the right, mm.
constexpr double kCellPaddingMm = 0.3;
constexpr double kTwipsPerMm = 1440.0 / 25.4;

std::string Padding() {
    return "fo:padding-top=\"0.2mm\" fo:padding-bottom=\"0.2mm\" fo:padding-left=\"" + Mm(kCellPaddingMm) +
           "\" fo:padding-right=\"" + Mm(kCellPaddingMm) + "\"";
}

}  // namespace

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
            out += Escape(std::string(1, c));
        }
        ++i;
    }
    return out;
}

QFont FormTextFont(FormFont font, double points, bool bold) {
    QFont f(QString::fromUtf8(FormFontFamily(font)));
    f.setPixelSize(std::max(1, int(std::lround(points * 20.0))));
    f.setBold(bold);
    return f;
}

double FormTextWidthMm(const std::string& text, FormFont font, double points, bool bold) {
    if (text.empty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
    QFontMetricsF fm(FormTextFont(font, points, bold));
    double width = 0;
    for (const QString& line : QString::fromStdString(text).split('\n'))
        width = std::max(width, fm.horizontalAdvance(line));
    return width / kTwipsPerMm;
}

int OdtDocument::StyleOf(const FormItem& item, const Form& form, const std::string& text) {
    const double size = item.size > 0 ? item.size : form.size;
    // A little room for the word processor's own measure of the glyphs.
    const double room = (item.w - 2 * kCellPaddingMm) * 0.97;
    const double width = FormTextWidthMm(text, item.font, size, item.bold);
    int scale = 100;
    if (width > 0 && room > 0 && width > room) scale = std::max(1, int(std::floor(100.0 * room / width)));
    TextStyle s{item.font, size, item.bold, item.align, scale};
    for (std::size_t i = 0; i < m_styles.size(); ++i)
        if (m_styles[i] == s) return int(i);
    m_styles.push_back(s);
    return int(m_styles.size() - 1);
}

void OdtDocument::AddPage(const std::vector<OdtBand>& bands) {
    struct Placed {
        double x0, x1, top, h;
        std::string text;
        bool border;
        int style;
    };
    std::vector<Placed> items;
    double y = 0;
    for (const OdtBand& band : bands) {
        const Form& f = *band.form;
        if (m_tables.empty() && items.empty()) {
            m_paper = f.paper;
            m_orientation = f.orientation;
        }
        for (const FormItem& it : f.items) {
            if (it.kind != FormItem::Kind::Text && it.kind != FormItem::Kind::Field) continue;
            std::string text = it.text;
            if (it.kind == FormItem::Kind::Field) {
                auto v = band.values->find(it.entry);
                text = v == band.values->end() ? std::string() : v->second;
            }
            double cx = it.x + it.w / 2, cy = it.y + it.h / 2;
            bool border = false;
            for (const FormItem& b : f.items)
                if (b.kind == FormItem::Kind::Box && cx > b.x && cx < b.x + b.w && cy > b.y && cy < b.y + b.h)
                    border = true;
            items.push_back({std::round(it.x * 10) / 10, std::round((it.x + it.w) * 10) / 10,
                             std::round((y + it.y) * 2) / 2, it.h, text, border, StyleOf(it, f, text)});
        }
        y += f.height;
    }
    Table table;
    std::vector<double> edges{0};
    for (const auto& p : items) {
        edges.push_back(p.x0);
        edges.push_back(p.x1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end(), [](double a, double b) { return std::fabs(a - b) < 0.05; }),
                edges.end());
    auto index = [&](double x) {
        std::size_t best = 0;
        for (std::size_t i = 0; i < edges.size(); ++i)
            if (std::fabs(edges[i] - x) < std::fabs(edges[best] - x)) best = i;
        return int(best);
    };
    for (std::size_t i = 1; i < edges.size(); ++i) table.widths.push_back(edges[i] - edges[i - 1]);
    std::stable_sort(items.begin(), items.end(),
                     [](const Placed& a, const Placed& b) { return a.top != b.top ? a.top < b.top : a.x0 < b.x0; });
    int columns = int(table.widths.size());
    for (std::size_t i = 0; i < items.size();) {
        std::size_t j = i;
        Row row;
        int cursor = 0;
        while (j < items.size() && items[j].top == items[i].top) {
            const Placed& p = items[j++];
            row.height = std::max(row.height, p.h);
            int s = index(p.x0), e = std::max(index(p.x1), s + 1);
            if (s < cursor) {  // overlaps the cell before it
                if (!row.cells.empty() && !p.text.empty()) row.cells.back().text += " " + p.text;
                continue;
            }
            if (s > cursor) row.cells.push_back({std::string(), s - cursor, false, -1});
            row.cells.push_back({p.text, e - s, p.border, p.style});
            cursor = e;
        }
        if (cursor < columns) row.cells.push_back({std::string(), columns - cursor, false, -1});
        table.rows.push_back(std::move(row));
        i = j;
    }
    if (columns == 0) table.widths.push_back(10);
    m_tables.push_back(std::move(table));
}

std::string OdtDocument::ContentXml() const {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content";
    s += kNamespaces;
    s += ">" + FontFaces() + "<office:automatic-styles>";
    for (std::size_t t = 0; t < m_tables.size(); ++t) {
        const Table& tab = m_tables[t];
        double total = 0;
        for (double w : tab.widths) total += w;
        std::string name = "T" + std::to_string(t + 1);
        s += "<style:style style:name=\"" + name + "\" style:family=\"table\"><style:table-properties style:width=\"" +
             Mm(total) + "\" table:align=\"left\"" + (t > 0 ? " fo:break-before=\"page\"" : "") + "/></style:style>";
        for (std::size_t c = 0; c < tab.widths.size(); ++c)
            s += "<style:style style:name=\"" + name + "." + std::to_string(c + 1) +
                 "\" style:family=\"table-column\"><style:table-column-properties style:column-width=\"" +
                 Mm(tab.widths[c]) + "\"/></style:style>";
        for (std::size_t r = 0; r < tab.rows.size(); ++r)
            s += "<style:style style:name=\"" + name + ".R" + std::to_string(r + 1) +
                 "\" style:family=\"table-row\"><style:table-row-properties style:min-row-height=\"" +
                 Mm(tab.rows[r].height) + "\"/></style:style>";
    }
    s += "<style:style style:name=\"CB\" style:family=\"table-cell\"><style:table-cell-properties "
         "fo:border=\"0.5pt solid #000000\" " +
         Padding() + " style:vertical-align=\"middle\"/></style:style>";
    s += "<style:style style:name=\"CN\" style:family=\"table-cell\"><style:table-cell-properties "
         "fo:border=\"none\" " +
         Padding() + " style:vertical-align=\"middle\"/></style:style>";
    for (std::size_t i = 0; i < m_styles.size(); ++i) {
        const TextStyle& st = m_styles[i];
        const char* align = st.align == FormAlign::Right ? "end" : st.align == FormAlign::Center ? "center" : "start";
        s += "<style:style style:name=\"P" + std::to_string(i + 1) +
             "\" style:family=\"paragraph\" style:parent-style-name=\"Standard\"><style:paragraph-properties "
             "fo:text-align=\"" +
             std::string(align) + "\" fo:margin-top=\"0mm\" fo:margin-bottom=\"0mm\"/>" +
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
                s += "<table:table-cell table:style-name=\"" + std::string(cell.border ? "CB" : "CN") + "\"";
                if (cell.span > 1) s += " table:number-columns-spanned=\"" + std::to_string(cell.span) + "\"";
                s += " office:value-type=\"string\"><text:p";
                if (cell.style >= 0) s += " text:style-name=\"P" + std::to_string(cell.style + 1) + "\"";
                s += ">" + OdtText(cell.text) + "</text:p></table:table-cell>";
                for (int k = 1; k < cell.span; ++k) s += "<table:covered-table-cell/>";
            }
            s += "</table:table-row>";
        }
        s += "</table:table>";
    }
    s += "</office:text></office:body></office:document-content>\n";
    return s;
}

std::string OdtDocument::StylesXml() const {
    double w = 210, h = 297;
    PaperSize(m_paper, m_orientation, &w, &h);
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles";
    s += kNamespaces;
    s += ">" + FontFaces() + "<office:styles><style:default-style style:family=\"paragraph\">" +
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
        zip_source_t* src = zip_source_buffer(za, f[1].data(), f[1].size(), 0);
        if (!src) {
            zip_discard(za);
            return false;
        }
        zip_int64_t idx = zip_file_add(za, f[0].c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            zip_source_free(src);
            zip_discard(za);
            return false;
        }
        zip_set_file_compression(za, zip_uint64_t(idx), f[0] == "mimetype" ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(za) != 0) {
        zip_discard(za);
        return false;
    }
    return true;
}

}  // namespace platform::gui
