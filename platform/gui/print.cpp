/*
 * Runs a print job on a QPrinter and gives a CDC a painter scaled to its mapping mode. A job goes
 * StartDoc, StartPage, drawing, EndPage, EndDoc; ResetDC sets the paper before the page it is
 * meant for. One painter serves the whole job, but is handed out only between StartPage and
 * EndPage.
 */
#include "platform/gui/print.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include "platform/gui/form_file.h"
#include "platform/gui/frame.h"

namespace platform::gui {

QPrinterDevice::QPrinterDevice(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) {
    // Coordinates count from the paper's corner, not from the printable area, and the reported
    // width and height cover the whole sheet.
    m_printer->setFullPage(true);
}

std::unique_ptr<QPrinterDevice> QPrinterDevice::Pdf(const std::string& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(ToQt(path));
    return std::make_unique<QPrinterDevice>(std::move(printer));
}

QPrinterDevice::~QPrinterDevice() {
    // A painter must end before its device goes; for the same reason m_painter is declared after
    // m_printer.
    if (m_painter && m_painter->isActive()) m_painter->end();
}

int QPrinterDevice::StartDoc(const DOCINFO& info) {
    m_printer->setDocName(ToQt(info.lpszDocName));
    // An empty lpszOutput keeps the output already set, such as the file name given by Pdf().
    if (!info.lpszOutput.empty()) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(ToQt(info.lpszOutput));
    }
    if (!m_printer->isValid()) return -1;
    if (!m_printer->outputFileName().isEmpty()) {
        QFileInfo dir(QFileInfo(m_printer->outputFileName()).absolutePath());
        if (!dir.isDir() || !dir.isWritable()) return -1;
    }
    m_pages = 0;
    return 1;
}

int QPrinterDevice::StartPage() {
    // The painter starts with the first page, so that the first page's
    // paper (ResetDC before it) is in force.
    if (m_pages == 0) {
        // begin() already opens the first sheet, so three pages take one begin() and two newPage()
        // calls.
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_printer.get())) return -1;
    } else if (!m_printer->newPage()) {
        return -1;
    }
    ++m_pages;
    m_inPage = true;
    return 1;
}

int QPrinterDevice::EndPage() {
    m_inPage = false;
    return 1;
}

int QPrinterDevice::EndDoc() {
    // A job without pages has no painter and counts as a success.
    if (m_painter && m_painter->isActive()) return m_painter->end() ? 1 : -1;
    return 1;
}

int QPrinterDevice::AbortDoc() {
    m_printer->abort();
    if (m_painter && m_painter->isActive()) m_painter->end();
    return 1;
}

int QPrinterDevice::GetDeviceCaps(int index) const {
    switch (index) {
    case HORZRES: return m_printer->width();
    case VERTRES: return m_printer->height();
    case LOGPIXELSX: return m_printer->logicalDpiX();
    case LOGPIXELSY: return m_printer->logicalDpiY();
    default: return 0;
    }
}

namespace {

// The B sizes are the JIS ones: JIS B5 is 182 x 257 mm, ISO B5 176 x 250 mm. An unlisted paper
// becomes A4.
QPageSize::PageSizeId PaperId(short paper) {
    switch (paper) {
    case DMPAPER_A3: return QPageSize::A3;
    case DMPAPER_B4: return QPageSize::JisB4;
    case DMPAPER_B5: return QPageSize::JisB5;
    default: return QPageSize::A4;
    }
}

}  // namespace

void QPrinterDevice::ResetDC(const DEVMODE& mode) {
    m_devMode = mode;
    QPageLayout layout(QPageSize(PaperId(mode.dmPaperSize)),
                       mode.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
    m_printer->setPageLayout(layout);
}

QPainter* QPrinterDevice::Painter() {
    return m_inPage && m_painter && m_painter->isActive() ? m_painter.get() : nullptr;
}

int MemoryDevice::GetDeviceCaps(int index) const {
    switch (index) {
    // Upright A4 at 96 dpi: 210 / 25.4 * 96 gives 794, 297 / 25.4 * 96 gives 1123. ResetDC does
    // not change these.
    case HORZRES: return 794;
    case VERTRES: return 1123;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    default: return 0;
    }
}

}  // namespace platform::gui

platform::gui::PrintDevice* CDC::Detach() {
    auto* d = m_pDevice;
    m_pDevice = nullptr;
    return d;
}

int CDC::SetMapMode(int mode) {
    int old = m_nMapMode;
    m_nMapMode = mode;
    return old;
}

BOOL CDC::ResetDC(const DEVMODE* mode) {
    if (!m_pDevice || !mode) return FALSE;
    m_pDevice->ResetDC(*mode);
    return TRUE;
}

double CDC::LogicalScale() const {
    if (m_nMapMode == MM_TWIPS) {
        // At 600 dpi a twip is 600 / 1440 = 0.417 pixels. The horizontal resolution serves both
        // axes.
        int dpi = GetDeviceCaps(LOGPIXELSX);
        return dpi > 0 ? dpi / 1440.0 : 1.0;
    }
    return 1.0;
}

QRect CDC::DPtoLP(const QRect& r) const {
    double s = LogicalScale();
    // Fractions are dropped: 1001 pixels at 600 dpi are 2402.4 twips and become 2402.
    return QRect(int(r.x() / s), int(r.y() / s), int(r.width() / s), int(r.height() / s));
}

QPainter* CDC::Painter() {
    QPainter* p = m_pDevice ? m_pDevice->Painter() : nullptr;
    if (!p) return nullptr;
    // The painter is shared between calls, so without the reset the scales would multiply. A
    // transform set by the caller is lost here too.
    p->resetTransform();
    double s = LogicalScale();
    p->scale(s, s);
    return p;
}

BOOL CDC::TextOut(int x, int y, const std::string& text) {
    QPainter* p = Painter();
    if (!p) return FALSE;
    QFont f(QString::fromUtf8(platform::gui::FormFontFamily(platform::gui::FormFont::Sans)));
    // Sized in logical units: a point size would be scaled twice.
    double pt = 10.0;
    // 10 pt are 200 twips, which the painter's scale turns into 83 pixels at 600 dpi. In MM_TEXT
    // at 96 dpi the size is 13 pixels.
    f.setPixelSize(std::max(1, int(m_nMapMode == MM_TWIPS ? pt * 20 : pt * GetDeviceCaps(LOGPIXELSY) / 72.0)));
    p->setFont(f);
    // x and y are the text's top left, not its baseline; the huge rectangle keeps the text from
    // being cut off.
    p->drawText(QRect(x, y, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, platform::gui::ToQt(text));
    return TRUE;
}

// The accessors of CPrintInfo use m_pPD unchecked, so it must never be null.
CPrintInfo::CPrintInfo() : m_pPD(std::make_unique<CPrintDialog>()) {}
