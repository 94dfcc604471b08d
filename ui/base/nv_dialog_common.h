// What the module's base dialog and base wizard page share: the data and
// print hooks, the focus memory, the grid helpers, context help and the
// print run. NVBaseDlg and CNVPropertyPage derive from it over their class
// library bases.
#pragma once

#include <algorithm>
#include <string>

#include "platform/gui/controls.h"
#include "platform/gui/print.h"
#include "platform/gui/seams.h"
#include "platform/gui/wnd.h"

namespace nv {

// The help file of the dialogs and the context of a template.
std::string HelpFilePath();
inline constexpr unsigned long kHelpContextBase = 0x20000;
// Context help of a template (F1). A help file that is missing, or that
// nothing on the desktop opens, is reported with its path.
void ShowContextHelp(UINT templateId);
// Opens a help file as a whole (the help menu's contents), reported the same way.
void ShowHelpFile(const std::string& path);
// The messages of a help file that is missing and of one that nothing opens.
std::string HelpMissingMessage(const std::string& path);
std::string HelpNotOpenedMessage(const std::string& path);

// The longest head of a UTF-8 text that fits into maxBytes bytes without
// cutting a character.
std::string CutToBytes(const std::string& text, std::size_t maxBytes);

// The message of a print run that could not start.
inline constexpr const char* kPrintStartFailed =
    "印刷を開始できませんでした。\nプリンターの接続と設定を確認してください。";
// The message of a print run whose page or end failed (the output is not
// complete).
inline constexpr const char* kPrintFailed =
    "印刷中にエラーが発生したため、印刷を中止しました。\nプリンターの接続と設定、出力先のファイルを確認してください。";

}  // namespace nv

template <class TBase>
class CNVDialogCommon : public TBase {
public:
    template <class... A>
    explicit CNVDialogCommon(UINT templateId, A&&... baseArgs)
        : TBase(templateId, std::forward<A>(baseArgs)...), m_nTemplateID(templateId) {}

    // The data hooks (empty here).
    virtual void OnUpdateView() {}
    virtual void SetData() {}
    virtual void GetData() {}
    virtual void OnCalculate() {}
    virtual void OnReserved() {}
    virtual void SetRecalc(int value) { m_bRecalc = value; }

    // The print hooks and the print run.
    virtual void OnFilePrint() { RunPrint(DocumentName()); }
    virtual BOOL OnPreparePrinting(CPrintInfo* info);
    virtual void OnPrepareDC(CDC*, CPrintInfo* info) {
        if (info) info->m_bContinuePrinting = (info->GetMaxPage() != 0xFFFF) || (info->m_nCurPage == 1);
    }
    virtual void OnBeginPrinting(CDC*, CPrintInfo*) {}
    virtual void OnEndPrinting(CDC*, CPrintInfo*) {}
    virtual void OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }
    virtual void OnDraw(CDC* dc) {
        if (dc) dc->TextOut(20, 20, "あいうえお");
    }

    // Focus memory.
    BOOL IsDialogChild(CWnd* window, int* id) const {
        if (!window || window == this->GetParent()) return FALSE;
        *id = window->GetDlgCtrlID();
        return this->FindDlgItem(*id) ? TRUE : FALSE;
    }
    BOOL SaveFocusCtrl() {
        CWnd* focus = CWnd::GetFocus();
        int id = 0;
        if (!IsDialogChild(focus, &id)) return FALSE;
        m_nFocusID = id;
        m_pFocusWnd = focus;
        return TRUE;
    }
    BOOL IsFocusChanged() const {
        CWnd* focus = CWnd::GetFocus();
        int id = 0;
        return IsDialogChild(focus, &id) && focus != m_pFocusWnd ? TRUE : FALSE;
    }

    // Grid helpers.
    void ClearActiveCell() {
        if (!this->FindDlgItem(m_nFocusID)) return;
        auto* grid = this->template GetDlgItemAs<CSpreadSheet>(m_nFocusID);
        if (!grid || !grid->Grid()) return;
        grid->SetCol(grid->GetActiveCol());
        grid->SetRow(grid->GetActiveRow());
        grid->SetAction(SS_ACTION_CLEAR_TEXT);
        grid->SetFocus();
    }
    void ClearGridText(CSpreadSheet* grid, signed char first) {
        if (!grid) return;
        grid->SetRow(first);
        grid->SetRow2(grid->GetMaxRows());
        grid->SetCol(first);
        grid->SetCol2(grid->GetMaxCols());
        grid->SetBlockMode(TRUE);
        grid->SetAction(SS_ACTION_CLEAR_TEXT);
        grid->SetBlockMode(FALSE);
    }
    void ClearGridText(CSpreadSheet* grid) { ClearGridText(grid, 0); }
    int DeviceToTwips(int x) const {
        QWidget* w = this->GetSafeHwnd();
        int dpi = w ? w->logicalDpiX() : 96;
        return dpi > 0 ? x * 1440 / dpi : x;
    }
    int TwipsToDevice(int twips) const { return twips * m_nLogPixels / 1440; }

    CWnd* m_pFocusWnd = nullptr;
    int m_nFocusID = 0;
    int m_bRecalc = 1;
    UINT m_nTemplateID;
    int m_nLogPixels = 96;

protected:
    // The keys of the base dialog and page: Up to the previous control
    // (consumed), Down as Tab, F1 the template's context help (consumed when
    // f1Consumed), Esc consumed when escConsumed; the rest to the dialog's
    // own handling.
    BOOL TranslateBaseKeys(MSG* pMsg, bool f1Consumed, bool escConsumed) {
        if (pMsg->message == WM_KEYDOWN) {
            switch (int(pMsg->wParam)) {
            case VK_UP: this->SendMessage(WM_NEXTDLGCTL, 1, 0); return TRUE;
            case VK_DOWN: pMsg->wParam = VK_TAB; break;
            case VK_F1:
                nv::ShowContextHelp(m_nTemplateID);
                if (f1Consumed) return TRUE;
                break;
            case VK_ESCAPE:
                if (escConsumed) return TRUE;
                break;
            default: break;
            }
        }
        return this->CDialog::PreTranslateMessage(pMsg);
    }
    virtual std::string DocumentName() const = 0;
    void RunPrint(const std::string& documentName);
};

template <class TBase>
BOOL CNVDialogCommon<TBase>::OnPreparePrinting(CPrintInfo* info) {
    CPrintDialog& pd = *info->m_pPD;
    // The print-to-file option is not hidden: here it is the file output
    // (PDF) of the print dialog, offered with or without printers.
    if (!info->m_bPreview && !info->m_bDirect) {
        pd.m_pd.nFromPage = pd.m_pd.nMinPage;
        pd.m_pd.nToPage = pd.m_pd.nMaxPage;
        if (platform::gui::Printing().RunPrintDialog(this->GetSafeHwnd(), pd) != IDOK) return FALSE;
    } else {
        if (!pd.GetPrinterDevice()) {
            pd.m_device = platform::gui::Printing().DefaultPrinter();
            if (!pd.m_device && platform::gui::Printing().RunPrintDialog(this->GetSafeHwnd(), pd) != IDOK) return FALSE;
        }
        pd.m_pd.nFromPage = pd.m_pd.nMinPage;
        pd.m_pd.nToPage = pd.m_pd.nMaxPage;
    }
    if (!pd.GetPrinterDevice()) return FALSE;
    info->m_nNumPreviewPages = 1;
    info->m_strPageDesc = "%u ページ\n%u - %u ページ\n";
    return TRUE;
}

template <class TBase>
void CNVDialogCommon<TBase>::RunPrint(const std::string& documentName) {
    CPrintInfo info;
    if (!OnPreparePrinting(&info)) return;
    CPrintDialog& pd = *info.m_pPD;
    DOCINFO doc;
    if (pd.PrintToFile()) {
        std::string file;
        if (!platform::gui::Printing().AskPrintFile(this->GetSafeHwnd(), file)) return;
        doc.lpszOutput = file;
    }
    doc.lpszDocName = nv::CutToBytes(documentName, 31);
    CDC dc(pd.GetPrinterDevice(), TRUE);
    OnBeginPrinting(&dc, &info);
    if (dc.StartDoc(doc) <= 0) {
        OnEndPrinting(&dc, &info);
        dc.Detach();
        AfxMessageBox(nv::kPrintStartFailed, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    long minPage = long(info.GetMinPage()), maxPage = long(info.GetMaxPage());
    long to = std::clamp(long(info.GetToPage()), minPage, std::max(minPage, maxPage));
    long from = std::clamp(long(info.GetFromPage()), minPage, std::max(minPage, maxPage));
    long step = to >= from ? 1 : -1;
    long stop = to == 0xFFFF ? 0xFFFF : to + step;
    bool error = false;
    for (long page = from; page != stop; page += step) {
        info.m_nCurPage = UINT(page);
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting) break;
        info.m_rectDraw = dc.DPtoLP(QRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)));
        if (dc.StartPage() < 0) {
            error = true;
            break;
        }
        OnPrepareDC(&dc, &info);
        OnPrint(&dc, &info);
        if (dc.EndPage() < 0) {
            error = true;
            break;
        }
    }
    if (error)
        dc.AbortDoc();
    else
        error = dc.EndDoc() <= 0;
    OnEndPrinting(&dc, &info);
    dc.Detach();
    if (error) AfxMessageBox(nv::kPrintFailed, MB_OK | MB_ICONEXCLAMATION);
}
