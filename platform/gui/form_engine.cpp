/*
 * Builds pages of filled-in forms and paints them with QPainter or writes them to an ODT document.
 * A run goes through BeginPrinting, SetStart, SetPage for the bands of a page, SetReturn for a
 * further page, SetEnd, DrawPage and EndPrinting. SetPage copies the entry texts into bands
 * stacked from top to bottom, and painting, layout queries and export all read those bands. Forms
 * are loaded once per path and shared. In Word mode DrawPage only notes page numbers, from which
 * EndPrinting makes the document.
 */
#include "platform/gui/form_engine.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>

#include "platform/gui/frame.h"
#include "platform/gui/odt_writer.h"
#include "platform/gui/seams.h"
#include "platform/gui/wnd.h"

using platform::gui::Form;
using platform::gui::FormAlign;
using platform::gui::FormFont;
using platform::gui::FormItem;
using platform::gui::ToQt;
using platform::gui::ToStd;

namespace {

// A twip is 1/1440 inch and an inch is 25.4 mm, so 1 mm is about 56.7 twips. Forms are measured in
// mm, painting and margins in twips.
constexpr double kTwipsPerMm = 1440.0 / 25.4;

// A text in its box: vertically centred, aligned, and squeezed sideways
// when it is wider than the box (never cut).
void DrawText(QPainter& p, const QRectF& box, const QString& text, const FormItem& item, double formSize) {
    if (text.isEmpty()) return;
    // The painter's unit is a twip: sized in those units, not in points
    // (a point size would be scaled by the device's resolution again).
    QFont f = platform::gui::FormTextFont(item.font, item.size > 0 ? item.size : formSize, item.bold);
    p.setFont(f);
    const double width =
        platform::gui::FormTextWidthMm(ToStd(text), item.font, item.size > 0 ? item.size : formSize, item.bold) *
        kTwipsPerMm;
    // A box 100 wide with a text 125 wide gives 0.8. A text that fits keeps 1.0 and is never
    // stretched.
    double sx = width > box.width() && width > 0 ? box.width() / width : 1.0;
    Qt::Alignment a = item.align == FormAlign::Right    ? Qt::AlignRight
                      : item.align == FormAlign::Center ? Qt::AlignHCenter
                                                        : Qt::AlignLeft;
    p.save();
    p.translate(box.left(), box.top());
    p.scale(sx, 1.0);
    // The rectangle is widened by the same factor that the painter shrinks it: 100 / 0.8 = 125
    // units, drawn as 100. The text thus has its full width to align in and still ends at the
    // box's edge.
    p.drawText(QRectF(0, 0, box.width() / sx, box.height()), int(a | Qt::AlignVCenter), text);
    p.restore();
}

}  // namespace

CInsAll3::CInsAll3() = default;
CInsAll3::~CInsAll3() = default;

void CInsAll3::SetOutputToWord(int toWord) { m_bWord = toWord != 0; }

// Refuses to start while a run is open; EndPrinting closes it. It drops the pages, so it must come
// before SetStart. Loaded forms are kept for the next run.
bool CInsAll3::BeginPrinting() {
    if (m_bBegun) return false;
    m_bBegun = true;
    m_bFailed = false;
    m_pages.clear();
    m_exported.clear();
    m_nPageCount = 0;
    return true;
}

void CInsAll3::SetSpace(int left, int top) {
    // The margins are in twips; 14400 is 10 inches, and values outside the range are pulled to its
    // ends.
    m_nLeft = std::clamp(left, 0, 14400);
    m_nTop = std::clamp(top, 0, 14400);
}

// Starts over with one empty page for SetPage to fill. The texts are not copied here, so the
// vector must live until the last SetPage.
void CInsAll3::SetStart(std::vector<std::string>* texts, const std::string& name) {
    m_pTexts = texts;
    m_strName = name;
    m_pages.assign(1, Page());
}

// Returns the form from the cache or loads it. A failed load is cached as null too, so a bad path
// is read and reported once. m_formError keeps the first failure only, m_errors all of them.
std::shared_ptr<const Form> CInsAll3::FormOf(const std::string& path) {
    auto it = m_forms.find(path);
    if (it != m_forms.end()) return it->second;
    auto form = std::make_shared<Form>();
    std::string error;
    std::shared_ptr<const Form> result;
    if (platform::gui::LoadForm(path, *form, &error)) {
        result = form;
    } else {
        m_errors.push_back(path + ": " + error);
        if (m_formError.path.empty()) m_formError = {path, error};
    }
    m_forms[path] = result;
    return result;
}

// Stops at the first form that fails, so later paths are not tried.
bool CInsAll3::LoadForms(const std::vector<std::string>& formPaths) {
    for (const std::string& path : formPaths)
        if (!FormOf(path)) return false;
    return true;
}

// An index outside the vector, or no vector at all, gives an empty text.
std::string CInsAll3::EntryText(int entry) const {
    if (!m_pTexts || entry < 0 || std::size_t(entry) >= m_pTexts->size()) return {};
    return (*m_pTexts)[std::size_t(entry)];
}

// Appends count copies of the form to the last page. Without a page it does nothing; a form that
// cannot be loaded marks the run as failed, which IsContinue then shows.
void CInsAll3::SetPage(const std::string& formPath, int count, const std::string&) {
    if (m_pages.empty()) return;
    auto form = FormOf(formPath);
    if (!form) {
        m_bFailed = true;
        return;
    }
    Band band{form, {}};
    for (const auto& item : form->items)
        for (int entry : platform::gui::FieldEntries(item)) band.values[entry] = EntryText(entry);
    for (int i = 0; i < count; ++i) m_pages.back().push_back(band);
}

std::vector<std::vector<CInsAll3::BandRecord>> CInsAll3::Layout() const {
    std::vector<std::vector<BandRecord>> pages;
    for (const Page& page : m_pages) {
        auto& out = pages.emplace_back();
        for (const Band& band : page) {
            std::string name;
            for (const auto& [path, form] : m_forms)
                if (form == band.form) name = path.substr(path.find_last_of('/') + 1);
            out.push_back({name, band.values});
        }
    }
    return pages;
}

void CInsAll3::SetReturn() {
    // Opens the next page. With no page from SetStart there is nothing to continue.
    if (!m_pages.empty()) m_pages.emplace_back();
}

void CInsAll3::SetEnd() { m_nPageCount = int(m_pages.size()); }

void CInsAll3::SetDrawPaper(DEVMODE* mode, UINT page) {
    if (!mode) return;
    // A4 portrait stands for a page that is out of range or empty; otherwise the page's first band
    // decides paper and orientation.
    mode->dmPaperSize = DMPAPER_A4;
    mode->dmOrientation = DMORIENT_PORTRAIT;
    if (page < 1 || page > m_pages.size() || m_pages[page - 1].empty()) return;
    const Form& f = *m_pages[page - 1].front().form;
    mode->dmPaperSize = f.paper;
    mode->dmOrientation = f.orientation;
}

void CInsAll3::RenderPage(QPainter& p, UINT page) const {
    if (page < 1 || page > m_pages.size()) return;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    double y = m_nTop;
    for (const Band& band : m_pages[page - 1]) {
        const Form& form = *band.form;
        // Turns a place on the form, in mm, into twips on the page, counted from the left margin
        // and the top of the current band.
        auto at = [&](double xmm, double ymm) { return QPointF(m_nLeft + xmm * kTwipsPerMm, y + ymm * kTwipsPerMm); };
        for (const FormItem& item : form.items) {
            QRectF box(at(item.x, item.y), QSizeF(item.w * kTwipsPerMm, item.h * kTwipsPerMm));
            switch (item.kind) {
            case FormItem::Kind::Shade: {
                // The gray level runs from 0 for black to 1 for white: 0.5 gives 127.5, rounded to
                // 128.
                int g = int(std::lround(item.gray * 255));
                p.fillRect(box, QColor(g, g, g));
                break;
            }
            case FormItem::Kind::Line:
                p.setPen(QPen(Qt::black, item.width * kTwipsPerMm));
                // For a line, w and h hold the end point, not a size, so they go through the same
                // conversion as the start.
                p.drawLine(at(item.x, item.y), at(item.w, item.h));
                break;
            case FormItem::Kind::Box:
                p.setPen(QPen(Qt::black, item.width * kTwipsPerMm));
                p.setBrush(Qt::NoBrush);
                p.drawRect(box);
                break;
            case FormItem::Kind::Text:
            case FormItem::Kind::Field:
                p.setPen(Qt::black);
                DrawText(p, box, ToQt(platform::gui::ItemText(item, band.values)), item, form.size);
                break;
            }
        }
        y += form.height * kTwipsPerMm;
    }
}

// Reports where the texts of a page fall, without painting. Places are in mm and leave out the
// margins that RenderPage adds; index counts the bands.
std::vector<CInsAll3::PlacedText> CInsAll3::Texts(UINT page) const {
    std::vector<PlacedText> out;
    if (page < 1 || page > m_pages.size()) return out;
    double y = 0;
    int index = 0;
    for (const Band& band : m_pages[page - 1]) {
        for (const FormItem& item : band.form->items) {
            if (item.kind != FormItem::Kind::Text && item.kind != FormItem::Kind::Field) continue;
            std::string text = platform::gui::ItemText(item, band.values);
            if (text.empty()) continue;
            const double size = item.size > 0 ? item.size : band.form->size;
            auto width = [&](const std::string& s) {
                return platform::gui::FormTextWidthMm(s, item.font, size, item.bold);
            };
            const double natural = width(text);
            // The same squeeze as in DrawText: a text 50 mm wide in a 40 mm item gets 0.8 and is
            // drawn 40 mm wide. The two must stay in step.
            const double scale = natural > item.w && natural > 0 ? item.w / natural : 1.0;
            const double drawn = natural * scale;
            const double start = item.align == FormAlign::Left    ? item.x
                                 : item.align == FormAlign::Right ? item.x + item.w - drawn
                                                                  : item.x + (item.w - drawn) / 2;
            const std::size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
            // Leading and trailing spaces are measured and taken off, so the reported ends are
            // those of the visible characters. A text of spaces only keeps its full width.
            const double lead = first == std::string::npos ? 0 : width(text.substr(0, first)) * scale;
            const double trail = last == std::string::npos ? 0 : width(text.substr(last + 1)) * scale;
            const std::vector<int> entries = platform::gui::FieldEntries(item);
            // An item without an entry is reported with -1, otherwise with its first entry.
            out.push_back({index, entries.empty() ? -1 : entries.front(), text, item.x, y + item.y, item.w, item.h,
                           size, scale, start + lead, start + drawn - trail});
        }
        y += band.form->height;
        ++index;
    }
    return out;
}

void CInsAll3::DrawPage(CDC* dc, UINT from, UINT to) {
    // Pages count from 1. The loop ends at the last page even if the range asks for more, and a
    // range that starts at 0 draws nothing.
    for (UINT page = from; page <= to && page >= 1 && page <= m_pages.size(); ++page) {
        if (m_bWord) {
            m_exported.push_back(page);
            continue;
        }
        QPainter* p = dc ? dc->Painter() : nullptr;
        if (!p) continue;
        p->save();
        // Drops the transform that is set on the painter, so the scale below is the only one;
        // restore brings the old one back.
        p->resetTransform();
        int dpi = dc->GetDeviceCaps(LOGPIXELSX);
        // Makes one painter unit a twip: at 600 dpi the scale is 600 / 1440, so 1440 units cover
        // 600 dots, one inch.
        double s = dpi > 0 ? dpi / 1440.0 : 1.0;
        p->scale(s, s);
        RenderPage(*p, page);
        p->restore();
    }
}

void CInsAll3::OnPrintEnd(CDC*) {}

// True between BeginPrinting and EndPrinting as long as nothing has failed.
bool CInsAll3::IsContinue() const { return m_bBegun && !m_bFailed; }

platform::gui::OdtDocument CInsAll3::Document() const {
    platform::gui::OdtDocument doc;
    doc.leftMarginMm = m_nLeft / kTwipsPerMm;
    doc.topMarginMm = m_nTop / kTwipsPerMm;
    for (UINT page : m_exported) {
        if (page < 1 || page > m_pages.size()) continue;
        std::vector<platform::gui::OdtBand> bands;
        // The bands hold bare pointers into m_pages, not copies, so the pages must not change
        // while the document is being built.
        for (const Band& b : m_pages[page - 1]) bands.push_back({b.form.get(), &b.values});
        doc.AddPage(bands);
    }
    return doc;
}

bool CInsAll3::WriteDocument(const std::string& path) const { return Document().Write(path); }

void CInsAll3::EndPrinting() {
    // Does something only for a Word run in which DrawPage noted at least one page; a painted run
    // is just closed.
    if (m_bWord && m_bBegun && !m_exported.empty()) {
        QTemporaryFile file(QDir::tempPath() + "/概算工事費-XXXXXX.odt");
        // The file must outlast this object, because another application opens it.
        file.setAutoRemove(false);
        if (file.open()) {
            std::string path = platform::gui::ToStd(file.fileName());
            // open created the file and settled its unique name; it is closed before WriteDocument
            // writes to that path.
            file.close();
            if (WriteDocument(path)) {
                m_exportPath = path;
                // If no application opens the document, the file stays and the message tells the
                // user where it is; this does not count as a failure.
                if (!platform::gui::Desktop().OpenFile(path))
                    AfxMessageBox("Word出力の文書を開くアプリケーションがありません。\n文書: " + path,
                                  MB_OK | MB_ICONEXCLAMATION);
            } else {
                // Automatic removal is off, so a file that could not be written is deleted by
                // hand.
                QFile::remove(file.fileName());
                m_bFailed = true;
            }
        } else {
            m_bFailed = true;
        }
        if (m_bFailed) AfxMessageBox("Word出力の文書を作成できませんでした。", MB_OK | MB_ICONEXCLAMATION);
    }
    m_bBegun = false;
}
