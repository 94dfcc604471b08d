// The grid control behind CSpreadSheet and CSpreadSheet6: a table whose
// header row 0 and header column 0 are addressable cells, with cell types
// (edit, real, integer, number, check box, drop-down list, static text)
// carrying decimals and limits, locked and coloured cells, widths in
// character units, hidden rows and columns, and the events Click, DblClick,
// Change and LeaveCell. The Spread-style operations are those of
// CSpreadSheet (platform/gui/controls.h); this class holds the data and the
// view.
#pragma once

#include <QTableView>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/win_types.h"

class QLabel;

namespace platform::gui {

struct CellType {
    enum Kind { Edit = 1, Float = 2, Integer = 3, Static = 5, Combo = 8, Check = 10, Number = 13 };
    Kind kind = Edit;
    int decimals = 2;
    double min = -99999999999.0;
    double max = 99999999999.0;
    int maxLength = 0;
    std::vector<std::string> items;  // drop-down list
    // A text cell that holds a whole number written with thousands
    // separators (a price): shown right-aligned, and a typed whole number is
    // shown grouped ("1234567" as "1,234,567") as soon as it is committed.
    bool grouped = false;
    // Digits after the point of the limits in the range message: -1 for the
    // cell's own decimals (none for whole numbers); 1 shows a whole-number
    // cell's limits as reals ("1.0～9.0").
    int limitDecimals = -1;

    static CellType EditText(int maxLength = 0);
    static CellType Real(int decimals, double min, double max);
    static CellType Whole(double min, double max);
    static CellType NumberType(int decimals, double min, double max);
    static CellType StaticText();
    static CellType CheckBox();
    static CellType ComboList(std::vector<std::string> items);
    bool operator==(const CellType&) const = default;
};

class GridWidget : public QTableView {
public:
    GridWidget(int cols, int rows, QWidget* parent = nullptr);
    ~GridWidget() override;

    struct Cell {
        QString text;
        int type = 0;  // index into the grid's types
        COLORREF fore = CLR_DEFAULT;
        COLORREF back = CLR_DEFAULT;
        int lock = -1;  // -1: the column's
        int comboIndex = -1;
    };

    // Size; cells of new rows take their column's type, lock and colours.
    int MaxCols() const { return m_cols; }
    int MaxRows() const { return m_rows; }
    void Resize(int cols, int rows);
    // Cell (col, row), headers included; null outside the grid.
    Cell* At(long col, long row);
    const Cell* At(long col, long row) const;
    int AddType(const CellType& type);
    const CellType& TypeOf(const Cell& cell) const { return m_types[std::size_t(cell.type)]; }
    // The column defaults that new rows take.
    struct Column {
        int type = 0;
        int lock = 0;
        COLORREF fore = CLR_DEFAULT, back = CLR_DEFAULT;
        double width = 9.0;  // character units
        bool hidden = false;
        int px = 0;          // the width shown: the given one, or more for the texts
        bool refit = false;  // every text of the column is to be measured again
    };
    Column& ColumnAt(long col) { return m_columns[std::size_t(col)]; }
    bool IsLocked(long col, long row) const;
    // The text shown for a cell: a row header without text shows its number.
    QString DisplayText(long col, long row) const;
    // A column header as shown: a text too wide for one line is broken at
    // one of its blanks, when the header row has room for two lines.
    QString HeaderLines(long col) const;

    // The Spread-style state shared by every wrapper of this control.
    long col = 1, row = 1, col2 = 1, row2 = 1;
    BOOL blockMode = FALSE;
    BOOL protect = TRUE;
    int operationMode = 0;
    int visibleCols = 0, visibleRows = 0;
    int sortBy = 0;
    std::vector<std::pair<long, int>> sortKeys;  // (column, 1 ascending / 2 descending)
    bool rowHeaderNumbers = true;
    struct Block {
        long col = -1, row = -1, col2 = -1, row2 = -1;
        bool set = false;
    } selection;

    void SetColumnWidth(long col, double chars);
    // A column's width in pixels (column 0: the row headers; 0 when hidden),
    // and a width in pixels that the column keeps (its texts fit it).
    int ColumnPixels(long col) const;
    void SetColumnPixels(long col, int px);
    double CharPixels() const;
    void SetRowHeightPoints(long row, double points);
    double RowHeightPoints(long row) const;
    void SetScrollBarMode(int mode);
    void ApplyOperationMode();

    // The active cell (the one the user is on): 1-based; 0 when none.
    long ActiveCol() const;
    long ActiveRow() const;
    // Moves the active cell without firing events.
    void SetActiveCell(long col, long row);
    void ShowCell(long col, long row);
    void SelectBlock(long col, long row, long col2, long row2);
    // The cells changed: repaint (rows or columns may have been added).
    void Changed();
    // The cell's text was set: the column widens when the text needs more
    // than the width given (measured in the grid's real font, at the next
    // refresh).
    void NoteText(long col, long row);
    // Widens the columns that their texts need: a column given in character
    // units is at least as wide as the widest text in it (headers wrapped
    // at their blanks within the header height).
    void FitColumns();
    // The view is brought up to date with the cells (done after the events
    // of the moment, once for many changes).
    void Refresh();
    // The user typed a text into a cell: checked against its type, stored,
    // and Change fired when it differs. FALSE when refused: a text that is
    // not a value the type holds as typed (no number, outside the type's
    // limits, more decimals than it keeps, a fraction in a whole-number
    // cell) is refused with the range message (the limits with the type's
    // decimals) and the cell keeps its text; so is such a text in a text
    // cell that carries limits (a price typed with thousands separators).
    bool CommitUserText(long col, long row, const QString& text, int comboIndex = -1);
    // Commits the text of an open cell editor and closes it (as leaving the
    // cell would, without moving). FALSE when the text was refused.
    bool CommitEditor();

    // Events of the control.
    std::function<void(long, long)> onClick, onDblClick, onChange;
    std::function<void(long, long, long, long, BOOL*)> onLeaveCell;

    bool IsEditing() const { return state() == EditingState; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;

private:
    void ApplyColumnPixels(long col);
    int NeededPixels(long col, long row) const;
    void ScheduleRefresh();
    class Model;
    class Delegate;
    friend class Model;
    int m_cols, m_rows;
    std::vector<Cell> m_cells;  // (rows + 1) x (cols + 1), row-major
    std::vector<Column> m_columns;
    std::vector<double> m_rowHeights;  // points; < 0: default; 0: hidden
    std::vector<CellType> m_types;
    Model* m_model;
    QLabel* m_corner;
    bool m_quiet = false;
    bool m_refreshScheduled = false;
    int m_emPixels = 12;
    std::vector<std::pair<long, long>> m_pendingFit;
    bool m_inLeave = false;
    // Refuses a committed text with the range message of the type.
    bool Refuse(const CellType& t);
    bool m_refusing = false;  // the range message is up
    bool m_refused = false;   // the last commit was refused
};

// Commits what the user is typing in the focused control inside root (an
// edit, or the open cell editor of a grid), as leaving it would, before a
// button acts on the values: FALSE when the value was refused, now or since
// the user's last key or mouse press.
bool CommitTypedInput(QWidget* root);

// Heading grids over a data grid, as one table: each heading grid (its
// column 0 hidden) has a column 1 over the data grid's row headers, then
// columns over the data columns, column i + 1 over spans[i] of them (one
// when the list ends). After the columns have fitted their texts, every
// covered column takes the widest width that any of the grids needs, so the
// column edges of all the grids line up.
void StackColumns(GridWidget* data, const std::vector<std::pair<GridWidget*, std::vector<int>>>& headings);

}  // namespace platform::gui
