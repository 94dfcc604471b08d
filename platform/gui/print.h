// Printing as the class library's print run sees it: a device context (CDC)
// over a print device, the print dialog's data (CPrintDialog) and the run's
// information (CPrintInfo). Devices: a printer through Qt (CUPS) or a PDF
// file (QPrinterDevice), a memory context for export runs, and the recording
// device of the tests.
#pragma once

#include <QRect>
#include <memory>
#include <string>

#include "platform/gui/win_types.h"

class QPainter;
class QPrinter;

struct DEVMODE {
    short dmPaperSize = DMPAPER_A4;
    short dmOrientation = DMORIENT_PORTRAIT;
};

struct DOCINFO {
    std::string lpszDocName;
    std::string lpszOutput;  // a file, or empty for the device itself
};

namespace platform::gui {

class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    // > 0 on success, <= 0 on failure (as the system calls).
    virtual int StartDoc(const DOCINFO& info) = 0;
    virtual int StartPage() = 0;
    virtual int EndPage() = 0;
    virtual int EndDoc() = 0;
    virtual int AbortDoc() = 0;
    virtual int GetDeviceCaps(int index) const = 0;
    // The paper of the next page.
    virtual void ResetDC(const DEVMODE& mode) = 0;
    // The painter of the page being printed (null outside a page).
    virtual QPainter* Painter() = 0;
    virtual bool IsPrinter() const { return true; }

protected:
    DEVMODE m_devMode;
};

// A printer of the system or a PDF file, through QPrinter.
class QPrinterDevice : public PrintDevice {
public:
    explicit QPrinterDevice(std::unique_ptr<QPrinter> printer);
    // A PDF file as the device.
    static std::unique_ptr<QPrinterDevice> Pdf(const std::string& path);
    ~QPrinterDevice() override;
    int StartDoc(const DOCINFO& info) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    int AbortDoc() override;
    int GetDeviceCaps(int index) const override;
    void ResetDC(const DEVMODE& mode) override;
    QPainter* Painter() override;

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    int m_pages = 0;
    bool m_inPage = false;
};

// A device that draws nothing (the memory context of an export run).
class MemoryDevice : public PrintDevice {
public:
    int StartDoc(const DOCINFO&) override { return 1; }
    int StartPage() override { return 1; }
    int EndPage() override { return 1; }
    int EndDoc() override { return 1; }
    int AbortDoc() override { return 1; }
    int GetDeviceCaps(int index) const override;
    void ResetDC(const DEVMODE& mode) override { m_devMode = mode; }
    QPainter* Painter() override { return nullptr; }
    bool IsPrinter() const override { return false; }
};

}  // namespace platform::gui

// A device context: a device, its mapping mode (MM_TEXT: device pixels,
// MM_TWIPS: 1/1440 inch, y growing downwards from the paper's top left) and
// whether it prints.
class CDC {
public:
    CDC() = default;
    explicit CDC(platform::gui::PrintDevice* device, BOOL printing = TRUE) : m_pDevice(device), m_bPrinting(printing) {}
    void Attach(platform::gui::PrintDevice* device) { m_pDevice = device; }
    platform::gui::PrintDevice* Detach();
    platform::gui::PrintDevice* Device() const { return m_pDevice; }
    BOOL IsPrinting() const { return m_bPrinting && m_pDevice && m_pDevice->IsPrinter(); }
    void SetPrinting(BOOL printing) { m_bPrinting = printing; }

    int SetMapMode(int mode);
    int GetDeviceCaps(int index) const { return m_pDevice ? m_pDevice->GetDeviceCaps(index) : 0; }
    int StartDoc(const DOCINFO& info) { return m_pDevice ? m_pDevice->StartDoc(info) : -1; }
    int StartPage() { return m_pDevice ? m_pDevice->StartPage() : -1; }
    int EndPage() { return m_pDevice ? m_pDevice->EndPage() : -1; }
    int EndDoc() { return m_pDevice ? m_pDevice->EndDoc() : -1; }
    int AbortDoc() { return m_pDevice ? m_pDevice->AbortDoc() : -1; }
    BOOL ResetDC(const DEVMODE* mode);
    // Device pixels to logical units (and back) in the current mapping mode.
    QRect DPtoLP(const QRect& r) const;
    double LogicalScale() const;
    // The device's painter with the mapping mode applied (null outside a page).
    QPainter* Painter();
    BOOL TextOut(int x, int y, const std::string& text);

private:
    platform::gui::PrintDevice* m_pDevice = nullptr;
    BOOL m_bPrinting = FALSE;
    int m_nMapMode = MM_TEXT;
};

// The print dialog's data.
class CPrintDialog {
public:
    struct PRINTDLG {
        DWORD Flags = 0;
        UINT nFromPage = 1, nToPage = 0xFFFF, nMinPage = 1, nMaxPage = 0xFFFF;
    } m_pd;
    // The chosen printer's device (owned) or one put here by the caller
    // (an export run's memory context, not owned).
    std::unique_ptr<platform::gui::PrintDevice> m_device;
    platform::gui::PrintDevice* m_pExternal = nullptr;
    std::string m_strPrintFile;

    platform::gui::PrintDevice* GetPrinterDevice() const { return m_pExternal ? m_pExternal : m_device.get(); }
    DEVMODE* GetDevMode() { return &m_devMode; }
    BOOL PrintToFile() const { return (m_pd.Flags & PD_PRINTTOFILE) ? TRUE : FALSE; }

private:
    DEVMODE m_devMode;
};

class CPrintInfo {
public:
    CPrintInfo();
    std::unique_ptr<CPrintDialog> m_pPD;
    BOOL m_bPreview = FALSE;
    BOOL m_bDirect = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    std::string m_strPageDesc;
    QRect m_rectDraw;

    void SetMaxPage(UINT n) { m_pPD->m_pd.nMaxPage = n; }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    UINT GetFromPage() const { return m_pPD->m_pd.nFromPage; }
    UINT GetToPage() const { return m_pPD->m_pd.nToPage; }
};
