// The common page of the table editors: a modeless child dialog inside an
// editor frame (CNVEditorFrame). It loads its tables when it is created
// (SetData through the load exchange) and saves them only when the frame
// closes with OK (GetData through the save exchange; a page that keeps a copy
// of its table writes it in SaveTable when the frame destroys it).
//
// A page derives from CNVEditorPage, names its grids with AddGrid in its
// constructor (F3 clears the active cell of the remembered grid; the key
// routing variant decides where Enter, Esc, F1 and the arrows go), binds the
// LeaveCell of each checked grid to one of the cell checks and, when it has
// numeric edits, overrides CheckInput:
//
// The page's SetData and GetData construct its tables on the stack: read-only
// to fill the controls, writable to store them (the destructor writes the
// file; fields that the page does not show keep what the file held). A page
// states which field goes with which control once, in an Exchange that runs
// in both directions (CNVCells and CNVTablePage, nv_cells.h):
//
//   CNVTankaJinkenDlg::CNVTankaJinkenDlg(CWnd* parent)
//       : CNVTablePage(kTemplate, parent, PageKeys::A) {  // tanka_ids::jinken
//       AddPriceGrid<CNVTankaJinken14>(kGrid, m_Grid);
//   }
//
// (AddPriceGrid is AddGrid with a LeaveCell that calls CheckPriceCell with
// the table's no-data value; other checks map LeaveCell themselves.)
//
// The cell checks take the limits of the cell's stored type. A value out of
// range is reported ("入力範囲は\n<min>～<max>です") and the cell emptied;
// the rejection flag m_bRangeError then lets the next LeaveCell pass
// unchecked and makes DestroyWindow refuse once.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/controls.h"
#include "ui/base/nv_base_dlg.h"

// Where a page sends Enter, Esc, F1 and the arrow keys:
//   A: Enter, Esc, F1 to the base dialog; the arrows and other keys to the
//      dialog's own processing;
//   B: Enter, Esc, F1 and the arrows to the dialog's own processing while one
//      of the page's grids is the remembered control, else to the base
//      dialog; other keys to the dialog's own processing;
//   C: Enter, Esc, F1 and the arrows to the base dialog; other keys to the
//      dialog's own processing.
enum class PageKeys { A, B, C };

class CNVEditorPage : public NVBaseDlg {
public:
    CNVEditorPage(UINT templateId, CWnd* parent, PageKeys keys);

    // The page's exchange: binds its grids and edits (AddGrid, AddEdit),
    // then GetData when saving (only when every one is bound), SetData when
    // loading.
    void DoDataExchange(CDataExchange* pDX) override;
    // TRUE when every edit of the page (AddEdit) passes CheckValue(TRUE, TRUE).
    virtual BOOL CheckInput();
    // Refuses (FALSE) while CheckInput fails, then once while a rejection is
    // pending (the flag is cleared); otherwise saves the page's copy
    // (SaveTable) and returns TRUE. The window stays.
    BOOL SaveCopy();
    // SaveCopy, then destroys the window when it did not refuse.
    BOOL DestroyWindow() override;
    // TRUE for pages that keep a copy of their table and write it when the
    // frame's OK saves them (SaveCopy).
    virtual BOOL SavesOnDestroy() const { return FALSE; }
    // Routes a key (RouteKey); a key that the routing gives to the dialog's
    // own processing stays with the focused control (a grid moves its active
    // cell): the frame around the page does not take Up or Down for moving
    // between controls, nor shows its help again after the page has shown the
    // help of its own template for F1.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The rejection flag: 1 after a value was refused.
    int m_bRangeError = 0;

    // Cell checks of a LeaveCell (column and row of the cell being left).
    // TRUE when the value is accepted (or the check was skipped after a
    // rejection). Price cells: ParseComma, the cell's real limits truncated
    // to int. Real cells: TextToDouble and the real limits. Integer cells:
    // TextToInt and the integer limits (on the newer grid its number limits,
    // truncated). The message shows the limits with the cell's decimals
    // (none for prices and integer cells). A value typed by the user has
    // already met the limits in the grid (which refuses it there); these
    // checks still hold for texts put into a cell otherwise.
    BOOL CheckPriceCell(CSpreadSheet& grid, long col, long row, int noData);
    BOOL CheckFloatCell(CSpreadSheet& grid, long col, long row, double noValue);
    BOOL CheckIntCell(CSpreadSheet& grid, long col, long row, int noValue);
    BOOL CheckIntCell(CSpreadSheet6& grid, long col, long row, int noValue);

protected:
    // A grid of the page: bound by the exchange, for F3 and the key routing.
    void AddGrid(int id, CSpreadSheet& grid);
    // A grid of unit prices whose cells are checked when left, with the
    // no-data value of a read-only Table made for each check.
    template <class Table>
    void AddPriceGrid(int id, CSpreadSheet& grid) {
        AddGrid(id, grid);
        MapGridLeaveCell(UINT(id), [this, &grid](long c, long r, long, long, BOOL*) {
            Table table(FALSE);
            CheckPriceCell(grid, c, r, table.GetNoData());
        });
    }
    // A numeric edit of the page: bound by the exchange, checked by
    // CheckInput; its change event remembers the focus.
    void AddEdit(int id, CT_Edit& edit);
    BOOL IsPageGrid(int id) const;
    // The usual end of a page's OnInitDialog: the corner text of each grid
    // given, the focus to the first grid, SaveFocusCtrl. Returns TRUE.
    BOOL FinishInit(const std::vector<std::pair<CSpreadSheet*, std::string>>& corners);
    // The page's copy of its table into the file (SavesOnDestroy pages).
    virtual void SaveTable() {}
    // The key routing of the page's key variant: TRUE when the key was taken.
    virtual BOOL RouteKey(MSG* pMsg);
    PageKeys Keys() const { return m_keys; }

private:
    // The common end of the three checks.
    BOOL Accept(CSpreadSheet& grid, long col, long row, bool inRange, const std::string& message);
    BOOL StartCheck(CSpreadSheet& grid, long col, long row, std::string* text);
    BOOL CheckIntIn(CSpreadSheet& grid, long col, long row, int noValue, bool number);

    PageKeys m_keys;
    std::vector<std::pair<int, CSpreadSheet*>> m_grids;
    std::vector<std::pair<int, CT_Edit*>> m_edits;
};
