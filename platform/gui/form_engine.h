// The form-printing engine: pages laid out from print forms filled with the
// entries of a text array, printed on a device context or exported to a
// word-processor document (OpenDocument text, opened with the desktop's
// default application).
//
// A run, in order: SetOutputToWord (export runs only), BeginPrinting,
// SetSpace, SetStart, then SetPage / SetReturn for the page bands, SetEnd;
// m_nPageCount is the number of pages; then per page SetDrawPaper (printing),
// DrawPage and OnPrintEnd (IsContinue before each exported page); EndPrinting.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/form_file.h"
#include "platform/gui/odt_writer.h"
#include "platform/gui/print.h"

class QPainter;

class CInsAll3 {
public:
    CInsAll3();
    virtual ~CInsAll3();

    // Non-zero: the pages go to the word processor instead of the printer.
    void SetOutputToWord(int toWord);
    // FALSE when a run has begun already (nothing is laid out then).
    bool BeginPrinting();
    // The left and top margins of the pages, in twips.
    void SetSpace(int left, int top);
    // Starts a layout whose bands take their entries from the array. The
    // name is the document's title (empty: the first page's first text).
    void SetStart(std::vector<std::string>* texts, const std::string& name);
    // Reads the forms (full paths) that the run will use, before anything is
    // laid out, printed or written: FALSE at the first that cannot be used,
    // with its path and the reason (for the user) in FormError().
    bool LoadForms(const std::vector<std::string>& formPaths);
    struct FormFailure {
        std::string path, reason;
    };
    const FormFailure& FormError() const { return m_formError; }
    // Appends the form (a full path) `count` times to the page, filled with
    // the entries as they are now. A form that cannot be read appends
    // nothing and fails the run (an export writes no document). The last
    // argument is not used.
    void SetPage(const std::string& formPath, int count, const std::string& option);
    // The next form starts a new page.
    void SetReturn();
    // The layout is complete: m_nPageCount holds the number of pages.
    void SetEnd();
    // The paper of the page (1-based) into the device mode.
    void SetDrawPaper(DEVMODE* mode, UINT page);
    // Draws the pages from..to (1-based) on the context, or, when exporting,
    // adds them to the document.
    void DrawPage(CDC* dc, UINT from, UINT to);
    void OnPrintEnd(CDC* dc);
    // Export runs: FALSE once the export has failed or no run has begun.
    bool IsContinue() const;
    // Ends the run; an export writes its document and opens it.
    void EndPrinting();

    int m_nPageCount = 0;

    // Drawing of one page on a painter whose unit is a twip (tests, previews).
    void RenderPage(QPainter& painter, UINT page) const;
    // The pages added by DrawPage in an export run, as a document, and as
    // a document file.
    platform::gui::OdtDocument Document() const;
    bool WriteDocument(const std::string& path) const;
    const std::string& ExportedPath() const { return m_exportPath; }
    // The pages laid out, band by band: the form file's name (without its
    // folder) and the entries that the band shows (tests of page layouts).
    struct BandRecord {
        std::string form;
        std::map<int, std::string> values;
    };
    std::vector<std::vector<BandRecord>> Layout() const;
    // The texts of a page as they are drawn: the band (0-based on the page),
    // the entry a field shows (its first; -1 a form's own text), the text,
    // its box in millimetres from the page's top left corner inside the
    // margins, its size in points, how far it is squeezed sideways to fit
    // its box (1: its natural width), and where its first and last
    // character that is not a blank stand (millimetres, as x).
    struct PlacedText {
        int band, entry;
        std::string text;
        double x, y, w, h, size, scale;
        double inkLeft, inkRight;
    };
    std::vector<PlacedText> Texts(UINT page) const;
    // Forms that could not be read, with the reason.
    const std::vector<std::string>& Errors() const { return m_errors; }

private:
    struct Band {
        std::shared_ptr<const platform::gui::Form> form;
        std::map<int, std::string> values;
    };
    using Page = std::vector<Band>;
    std::shared_ptr<const platform::gui::Form> FormOf(const std::string& path);
    std::string EntryText(int entry) const;

    bool m_bWord = false;
    bool m_bBegun = false;
    bool m_bFailed = false;
    int m_nLeft = 0, m_nTop = 0;
    std::vector<std::string>* m_pTexts = nullptr;
    std::string m_strName;
    std::vector<Page> m_pages;
    std::vector<UINT> m_exported;
    std::map<std::string, std::shared_ptr<const platform::gui::Form>> m_forms;
    std::vector<std::string> m_errors;
    FormFailure m_formError;
    std::string m_exportPath;
};
