// The wrappers of the module's custom controls: the grid (CSpreadSheet,
// CSpreadSheet6), the edit control (CT_Edit, CNVT_Edit) and the label
// (CT_Label). A wrapper is bound to its control with DDX_Control and forwards
// to it; without a window every operation does nothing and every query
// answers 0 or the empty text.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/grid_widget.h"
#include "platform/gui/wnd.h"

namespace platform::gui {
class EditWidget;
}

// Grid actions (SetAction).
enum : int {
    SS_ACTION_ACTIVE_CELL = 0,
    SS_ACTION_GOTO_CELL = 1,
    SS_ACTION_SELECT_BLOCK = 2,
    SS_ACTION_CLEAR_TEXT = 12,
    SS_ACTION_CLIPBOARD_COPY = 22,
    SS_ACTION_SORT = 25,
};
// Sort orders of a key.
enum : int { SS_SORT_ORDER_NONE = 0, SS_SORT_ORDER_ASCENDING = 1, SS_SORT_ORDER_DESCENDING = 2 };
enum : int { SS_SORT_BY_ROW = 0, SS_SORT_BY_COL = 1 };

// The grid. Most operations work on the "current" cell or block, set with
// SetCol / SetRow (and SetCol2 / SetRow2 with block mode on); -1 as column or
// row means every column or row. The current cell is not the active cell
// (the one the user is on): SS_ACTION_ACTIVE_CELL moves the active cell to
// the current one. Row 0 holds the column headers, column 0 the row headers.
class CSpreadSheet : public CWnd {
public:
    platform::gui::GridWidget* Grid() const;

    // Current cell and block.
    void SetCol(long col);
    long GetCol() const;
    void SetRow(long row);
    void SetCol2(long col);
    void SetRow2(long row);
    void SetBlockMode(BOOL on);
    BOOL GetBlockMode() const;
    long GetActiveCol() const;
    long GetActiveRow() const;

    // Size.
    long GetMaxCols() const;
    void SetMaxCols(long cols);
    long GetMaxRows() const;
    void SetMaxRows(long rows);

    // Text of the current cell (the first cell of the block).
    std::string GetText() const;
    void SetText(const std::string& text);  // every cell of the block in block mode
    // Convenience: a cell by its coordinates (headers included).
    std::string GetCellText(long col, long row) const;
    void SetCellText(long col, long row, const std::string& text);

    // Actions on the current cell or block: SS_ACTION_*.
    void SetAction(int action);
    void ActivateCell(long col, long row);  // current := (col, row), action 0
    // The whole grid, header row and column included, as tab-separated lines
    // (hidden rows and columns left out), on the clipboard.
    void CopyAllToClipboard();
    std::string BlockAsText(long col, long row, long col2, long row2) const;

    // Sorting (SS_ACTION_SORT on the block).
    void SetSortBy(int by);
    void SetSortKey(int key, long col);
    void SetSortKeyOrder(int key, int order);

    // Cell types of the current cell or block.
    void SetCellType(const platform::gui::CellType& type);
    platform::gui::CellType GetCellType() const;
    void SetFloatMin(double v);
    void SetFloatMax(double v);
    double GetFloatMin() const;
    double GetFloatMax() const;
    int GetFloatDecimals() const;
    long GetIntegerMin() const;
    long GetIntegerMax() const;
    // Drop-down list cells: the selected item (-1 none).
    int GetComboCurSel() const;
    void SetComboCurSel(int index);

    // Look and behaviour of the current cell or block.
    void SetLock(BOOL lock);
    BOOL GetLock() const;
    void SetForeColor(COLORREF c);
    COLORREF GetForeColor() const;
    void SetBackColor(COLORREF c);
    COLORREF GetBackColor() const;
    void SetColHidden(BOOL hidden);  // the current column(s)
    BOOL GetColHidden() const;
    // Column widths in the control's character units; row heights in points
    // (0 hides the row).
    void SetColWidth(long col, double width);
    double GetColWidth(long col) const;
    void SetRowHeight(long row, double height);
    double GetRowHeight(long row) const;
    // Operation mode: 0 cells, 1 read only, 2 row mode (whole rows selected).
    void SetOperationMode(int mode);
    int GetOperationMode() const;
    // How many columns and rows the control is sized to show (0: all).
    void SetVisibleCols(int n);
    void SetVisibleRows(int n);
    // Scroll bars: 0 none, 1 horizontal, 2 vertical, 3 both.
    void SetScrollBars(int mode);
    // Row headers without a text show the row number (on by default).
    void SetRowHeaderNumbers(BOOL on);
    void Refresh();

    // Template helpers: headers and types by column.
    void SetColHeaders(const std::vector<std::string>& headers, long firstCol = 1);
    void SetRowHeaders(const std::vector<std::string>& headers, long firstRow = 1);
    void SetColType(long col, const platform::gui::CellType& type);
    void SetColLock(long col, BOOL lock);

protected:
    template <class F>
    void ForBlock(F f);
    template <class CellF, class ColumnF>
    void ForBlockAndColumns(CellF cellF, ColumnF columnF);
    // Runs f with (col, row) as the current cell, then puts the current cell back.
    void AtCell(long col, long row, const std::function<void()>& f);
    template <class F>
    auto WithCurrent(F f, decltype(f(std::declval<platform::gui::GridWidget::Cell&>())) def) const
        -> decltype(f(std::declval<platform::gui::GridWidget::Cell&>()));
    void ModifyType(const std::function<void(platform::gui::CellType&)>& change);
};

// The newer grid: the same control, with its number cells.
class CSpreadSheet6 : public CSpreadSheet {
public:
    double GetNumberMin() const;
    double GetNumberMax() const;
};

// The edit control: integer, real or text mode, with a blank (null) value
// that stands for the empty text, limits and its own range check. Its change
// event fires when a typed value is committed (Enter or leaving the field),
// never on each keystroke and never for values set by code.
class CT_Edit : public CWnd {
public:
    platform::gui::EditWidget* Edit() const;

    long GetLongValue() const;
    void SetLongValue(long value);
    double GetDoubleValue() const;
    void SetDoubleValue(double value);
    std::string GetTextValue() const;
    void SetTextValue(const std::string& text);
    double GetNullValue() const;
    void SetNullValue(double value);
    BOOL IsBlank() const;
    double GetMinValue() const;
    void SetMinValue(double value);
    double GetMaxValue() const;
    void SetMaxValue(double value);
    void SetMaxLength(int length);
    // TRUE when the text is blank or a value within the limits. Otherwise,
    // with showMessage the field's refusal (its last valid value back, the
    // range message "入力範囲は\n<min>～<max>です", or a text field's
    // "<n>文字以内で入力してください", in the window's message box, the focus
    // in the field); with setFocus alone the focus back.
    BOOL CheckValue(BOOL showMessage, BOOL setFocus);
};

class CNVT_Edit : public CT_Edit {};

// The label control: a caption in a frame.
class CT_Label : public CWnd {
public:
    void SetCaption(const std::string& caption);
    std::string GetCaption() const;
    void SetBackColor(COLORREF c);
    void SetForeColor(COLORREF c);
};

// The list control in report view.
inline constexpr UINT LVIS_FOCUSED = 0x1;
inline constexpr UINT LVIS_SELECTED = 0x2;
inline constexpr int LVNI_ALL = 0x0;
inline constexpr int LVNI_SELECTED = 0x2;

class CListCtrl : public CWnd {
public:
    // A column; width -1: the rest of the list's width.
    int InsertColumn(int col, const std::string& heading, int width = -1);
    // An item with the folder picture (image 0) or none (-1); its index.
    int InsertItem(int index, const std::string& text, int image = -1);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    std::string GetItemText(int item, int subItem) const;
    // LVIS_SELECTED and LVIS_FOCUSED of the mask take the state's value.
    BOOL SetItemState(int item, UINT state, UINT mask);
    // The next item after start (-1: from the first) with the flags.
    int GetNextItem(int start, int flags) const;
    BOOL EnsureVisible(int item, BOOL partialOK);
};
