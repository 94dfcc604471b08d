/*
 * Puts a property-style interface for a spreadsheet, an edit field, a label and a list over Qt
 * widgets. The spreadsheet, edit and list calls find their widget by a dynamic_cast of m_hWnd and
 * fall back to a default result when there is none. The spreadsheet works in two steps: the caller
 * first sets the current column, row and perhaps a block, which live in the GridWidget, and the
 * next property call acts on the cells so chosen. Column and row 0 are the headers, and -1 stands
 * for all columns or all rows. Qt's own sections count from 0, so grid column c is section c - 1.
 */
#include "platform/gui/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <cstdio>

#include "platform/gui/frame.h"
#include "platform/gui/widgets.h"

using platform::gui::CellType;
using platform::gui::GridWidget;
using platform::gui::ToQt;
using platform::gui::ToStd;

namespace {

struct Range {
    long c0, r0, c1, r1;
};

// Turns the grid's current cell or block into ordered, clamped bounds. The corners may come in
// either order: col 4 with col2 2 gives 2 to 4. A -1 in either corner selects 1 to the maximum,
// which leaves the header out. A column beyond the grid, such as 9 of 5, gives c0 = 9 and c1 = 5,
// so that loops over the range do not run.
Range BlockOf(const GridWidget& g, bool block) {
    long c = g.col, r = g.row, c2 = block ? g.col2 : g.col, r2 = block ? g.row2 : g.row;
    Range out{std::min(c, c2), std::min(r, r2), std::max(c, c2), std::max(r, r2)};
    if (c == -1 || c2 == -1) out.c0 = 1, out.c1 = g.MaxCols();
    if (r == -1 || r2 == -1) out.r0 = 1, out.r1 = g.MaxRows();
    out.c0 = std::max(0L, out.c0);
    out.r0 = std::max(0L, out.r0);
    out.c1 = std::min<long>(g.MaxCols(), out.c1);
    out.r1 = std::min<long>(g.MaxRows(), out.r1);
    return out;
}

// row2 counts only in block mode; outside it a -1 left over from an earlier block must not turn a
// one-cell setting into a whole-column one.
bool AllRows(const GridWidget& g) { return g.row == -1 || (g.blockMode && g.row2 == -1); }

}  // namespace

GridWidget* CSpreadSheet::Grid() const { return dynamic_cast<GridWidget*>(m_hWnd.data()); }

// Runs f on the cells of the current cell or block and reports the change to the grid once, after
// the loop. The setters below rest on it: without a grid f is never called, so their callbacks can
// use the grid pointer without a test of their own.
template <class F>
void CSpreadSheet::ForBlock(F f) {
    GridWidget* g = Grid();
    if (!g) return;
    Range b = BlockOf(*g, g->blockMode);
    for (long r = b.r0; r <= b.r1; ++r)
        for (long c = b.c0; c <= b.c1; ++c)
            if (auto* cell = g->At(c, r)) f(*cell, c, r);
    g->Changed();
}

// Applies a setting to the existing cells and, when all rows are chosen, to the column records as
// well. The two callbacks must set the same property, or old and new rows of a column would
// differ. Column 0 is left out of the second part, even when the block includes it.
template <class CellF, class ColumnF>
void CSpreadSheet::ForBlockAndColumns(CellF cellF, ColumnF columnF) {
    GridWidget* g = Grid();
    if (!g) return;
    ForBlock([&](GridWidget::Cell& cell, long, long) { cellF(cell); });
    // Whole columns: the rows added later take the setting too.
    if (AllRows(*g)) {
        Range b = BlockOf(*g, g->blockMode);
        for (long c = std::max(1L, b.c0); c <= b.c1; ++c) columnF(g->ColumnAt(c));
    }
}

// Points the grid at one cell for the duration of f and then puts the caller's position back. col2
// and row2 need no saving, because they are ignored while blockMode is off. A col or row of -1
// keeps its meaning of all, which SetColType and SetColLock use.
void CSpreadSheet::AtCell(long col, long row, const std::function<void()>& f) {
    GridWidget* g = Grid();
    if (!g) return;
    long c = g->col, r = g->row;
    BOOL b = g->blockMode;
    g->col = col;
    g->row = row;
    g->blockMode = FALSE;
    f();
    g->col = c;
    g->row = r;
    g->blockMode = b;
}

// Reads from one cell and ignores block mode: a getter answers for the current cell even while a
// block is set. With a col or row of -1 the first data column or row answers. The result is def
// when there is no grid or no such cell.
template <class F>
auto CSpreadSheet::WithCurrent(F f, decltype(f(std::declval<GridWidget::Cell&>())) def) const
    -> decltype(f(std::declval<GridWidget::Cell&>())) {
    GridWidget* g = Grid();
    if (!g) return def;
    Range b = BlockOf(*g, false);
    auto* cell = g->At(b.c0, b.r0);
    return cell ? f(*cell) : def;
}

void CSpreadSheet::SetCol(long c) {
    if (auto* g = Grid()) g->col = c;
}
long CSpreadSheet::GetCol() const {
    auto* g = Grid();
    return g ? g->col : 0;
}
void CSpreadSheet::SetRow(long r) {
    if (auto* g = Grid()) g->row = r;
}
void CSpreadSheet::SetCol2(long c) {
    if (auto* g = Grid()) g->col2 = c;
}
void CSpreadSheet::SetRow2(long r) {
    if (auto* g = Grid()) g->row2 = r;
}
void CSpreadSheet::SetBlockMode(BOOL on) {
    if (auto* g = Grid()) g->blockMode = on;
}
BOOL CSpreadSheet::GetBlockMode() const {
    auto* g = Grid();
    return g ? g->blockMode : FALSE;
}
long CSpreadSheet::GetActiveCol() const {
    auto* g = Grid();
    return g ? g->ActiveCol() : 0;
}
long CSpreadSheet::GetActiveRow() const {
    auto* g = Grid();
    return g ? g->ActiveRow() : 0;
}
long CSpreadSheet::GetMaxCols() const {
    auto* g = Grid();
    return g ? g->MaxCols() : 0;
}
void CSpreadSheet::SetMaxCols(long cols) {
    // Resize takes both dimensions, so the row count is passed on as it is.
    if (auto* g = Grid()) g->Resize(int(cols), g->MaxRows());
}
long CSpreadSheet::GetMaxRows() const {
    auto* g = Grid();
    return g ? g->MaxRows() : 0;
}
void CSpreadSheet::SetMaxRows(long rows) {
    if (auto* g = Grid()) g->Resize(g->MaxCols(), int(rows));
}

std::string CSpreadSheet::GetText() const {
    return WithCurrent([](GridWidget::Cell& c) { return ToStd(c.text); }, std::string());
}

// Writes the text to the whole current block. In a combo cell the index has to follow the text, or
// GetComboCurSel would report an earlier choice.
void CSpreadSheet::SetText(const std::string& text) {
    QString t = ToQt(text);
    GridWidget* g = Grid();
    ForBlock([&](GridWidget::Cell& cell, long c, long r) {
        cell.text = t;
        g->NoteText(c, r);
        const CellType& type = g->TypeOf(cell);
        if (type.kind == CellType::Combo) {
            // Stays -1 when no item equals the text. The loop does not stop at a match, so among
            // equal items the last one gives the index.
            cell.comboIndex = -1;
            for (std::size_t i = 0; i < type.items.size(); ++i)
                if (ToQt(type.items[i]) == t) cell.comboIndex = int(i);
        }
    });
}

// Reads the cell directly and leaves the current position alone, where SetCellText moves it for a
// moment through AtCell.
std::string CSpreadSheet::GetCellText(long col, long row) const {
    GridWidget* g = Grid();
    const GridWidget::Cell* c = g ? g->At(col, row) : nullptr;
    return c ? ToStd(c->text) : std::string();
}

void CSpreadSheet::SetCellText(long col, long row, const std::string& text) {
    AtCell(col, row, [&] { SetText(text); });
}

// Carries out a command on the position set before it. An action without a case here is ignored.
void CSpreadSheet::SetAction(int action) {
    GridWidget* g = Grid();
    if (!g) return;
    switch (action) {
    case SS_ACTION_ACTIVE_CELL: g->SetActiveCell(g->col, g->row); break;
    case SS_ACTION_GOTO_CELL: g->ShowCell(g->col, g->row); break;
    case SS_ACTION_SELECT_BLOCK: {
        // Passing true uses col2 and row2 whatever blockMode says, since the action itself asks
        // for a block.
        Range b = BlockOf(*g, true);
        g->SelectBlock(b.c0, b.r0, b.c1, b.r1);
        break;
    }
    case SS_ACTION_CLEAR_TEXT:
        ForBlock([](GridWidget::Cell& cell, long, long) {
            cell.text.clear();
            // The index goes with the text; a cleared combo cell must not keep a chosen item.
            cell.comboIndex = -1;
        });
        break;
    case SS_ACTION_CLIPBOARD_COPY: {
        // What the user has selected goes before the block set by the program; BlockAsText cuts
        // either to the grid.
        Range b = g->selection.set ? Range{g->selection.col, g->selection.row, g->selection.col2, g->selection.row2}
                                   : BlockOf(*g, g->blockMode);
        QApplication::clipboard()->setText(ToQt(BlockAsText(b.c0, b.r0, b.c1, b.r1)));
        break;
    }
    case SS_ACTION_SORT: {
        if (g->sortBy != SS_SORT_BY_ROW) break;
        Range b = BlockOf(*g, g->blockMode);
        // The header row and the row headers in column 0 stay in place and are not sorted along.
        b.r0 = std::max(1L, b.r0);
        b.c0 = std::max(1L, b.c0);
        if (b.r0 >= b.r1) break;
        // Whole cells are copied out, sorted as lines and written back, so type, colours and lock
        // travel with the text. Columns outside the block do not move.
        std::vector<std::vector<GridWidget::Cell>> rows;
        for (long r = b.r0; r <= b.r1; ++r) {
            std::vector<GridWidget::Cell> line;
            for (long c = b.c0; c <= b.c1; ++c) line.push_back(*g->At(c, r));
            rows.push_back(std::move(line));
        }
        auto keys = g->sortKeys;
        auto less = [&](const std::vector<GridWidget::Cell>& a, const std::vector<GridWidget::Cell>& z) {
            for (auto [col, order] : keys) {
                // Keys are tried in order. One without an order, or with a column outside the
                // block, has no cells in the copied lines and is passed over; this also covers the
                // fillers {0, SS_SORT_ORDER_NONE} that SetSortKey adds.
                if (order == SS_SORT_ORDER_NONE || col < b.c0 || col > b.c1) continue;
                const QString& ta = a[std::size_t(col - b.c0)].text;
                const QString& tz = z[std::size_t(col - b.c0)].text;
                bool ea = ta.trimmed().isEmpty(), ez = tz.trimmed().isEmpty();
                if (ea != ez) return ez;  // empty cells last, in either order
                // Two empty cells are equal in this key, and the next key decides.
                if (ea) continue;
                double va = 0, vz = 0;
                int cmp;
                // Two numeric texts compare by value, which puts 9 before 10, although a text
                // comparison would put it after.
                if (platform::gui::ParseNumberText(ta, &va) && platform::gui::ParseNumberText(tz, &vz))
                    cmp = va < vz ? -1 : (va > vz ? 1 : 0);
                else
                    cmp = QString::compare(ta, tz);
                if (cmp != 0) return order == SS_SORT_ORDER_DESCENDING ? cmp > 0 : cmp < 0;
            }
            return false;
        };
        // Stable, so that rows equal in all keys keep the order they had.
        std::stable_sort(rows.begin(), rows.end(), less);
        for (long r = b.r0; r <= b.r1; ++r)
            for (long c = b.c0; c <= b.c1; ++c) *g->At(c, r) = rows[std::size_t(r - b.r0)][std::size_t(c - b.c0)];
        g->Changed();
        break;
    }
    default: break;
    }
}

// Unlike SetCellText this leaves the current column and row at the given cell, and later property
// calls act there.
void CSpreadSheet::ActivateCell(long col, long row) {
    SetCol(col);
    SetRow(row);
    SetAction(SS_ACTION_ACTIVE_CELL);
}

// Builds tab-separated text with a line end after each row, the last one included. Hidden rows and
// columns are left out, and the headers are included when the range starts at 0.
std::string CSpreadSheet::BlockAsText(long c0, long r0, long c1, long r1) const {
    GridWidget* g = Grid();
    if (!g) return {};
    QString out;
    for (long r = std::max(0L, r0); r <= std::min<long>(r1, g->MaxRows()); ++r) {
        // Row 0 is the header and has no Qt section, so it is not asked about; row 1 is section 0.
        if (r > 0 && g->isRowHidden(int(r - 1))) continue;
        bool first = true;
        for (long c = std::max(0L, c0); c <= std::min<long>(c1, g->MaxCols()); ++c) {
            if (c > 0 && g->isColumnHidden(int(c - 1))) continue;
            if (!first) out += '\t';
            first = false;
            QString t = g->DisplayText(c, r);
            // A tab or line break inside a cell would be read as a cell or row boundary by
            // whatever takes the text, so it becomes a blank.
            t.replace('\t', ' ').replace('\n', ' ').replace('\r', ' ');
            out += t;
        }
        out += '\n';
    }
    return ToStd(out);
}

void CSpreadSheet::CopyAllToClipboard() {
    GridWidget* g = Grid();
    if (!g) return;
    QApplication::clipboard()->setText(ToQt(BlockAsText(0, 0, g->MaxCols(), g->MaxRows())));
}

void CSpreadSheet::SetSortBy(int by) {
    if (auto* g = Grid()) g->sortBy = by;
}

// Keys count from 1, and gaps are filled with keys that do not sort. SetSortKey(2, 5) on an empty
// list makes two entries, {0, none} and {5, none}; column 5 takes part only once
// SetSortKeyOrder(2, ...) has given it an order. The two calls may come in either order.
void CSpreadSheet::SetSortKey(int key, long col) {
    GridWidget* g = Grid();
    if (!g || key < 1) return;
    if (g->sortKeys.size() < std::size_t(key)) g->sortKeys.resize(std::size_t(key), {0, SS_SORT_ORDER_NONE});
    g->sortKeys[std::size_t(key - 1)].first = col;
}

void CSpreadSheet::SetSortKeyOrder(int key, int order) {
    GridWidget* g = Grid();
    if (!g || key < 1) return;
    if (g->sortKeys.size() < std::size_t(key)) g->sortKeys.resize(std::size_t(key), {0, SS_SORT_ORDER_NONE});
    g->sortKeys[std::size_t(key - 1)].second = order;
}

// The type is registered with the grid once, and cells and columns store only the number that
// AddType returns.
void CSpreadSheet::SetCellType(const CellType& type) {
    GridWidget* g = Grid();
    if (!g) return;
    int t = g->AddType(type);
    ForBlockAndColumns([t](GridWidget::Cell& cell) { cell.type = t; }, [t](GridWidget::Column& c) { c.type = t; });
}

CellType CSpreadSheet::GetCellType() const {
    GridWidget* g = Grid();
    // g may be null here; WithCurrent then returns the default type without calling the lambda.
    return WithCurrent([g](GridWidget::Cell& c) { return g->TypeOf(c); }, CellType());
}

// Changes one property of a type and keeps the others, cell by cell, because a block may mix
// types. Type numbers can be shared by many cells, so a copy is changed and registered anew;
// editing the registered type would alter cells outside the block too.
void CSpreadSheet::ModifyType(const std::function<void(CellType&)>& change) {
    GridWidget* g = Grid();
    if (!g) return;
    ForBlock([&](GridWidget::Cell& cell, long, long) {
        CellType t = g->TypeOf(cell);
        change(t);
        cell.type = g->AddType(t);
    });
    if (AllRows(*g)) {
        Range b = BlockOf(*g, g->blockMode);
        for (long c = std::max(1L, b.c0); c <= b.c1; ++c) {
            // TypeOf takes a cell, so the column's type number is wrapped in an empty one to look
            // it up.
            CellType t = g->TypeOf(GridWidget::Cell{QString(), g->ColumnAt(c).type});
            change(t);
            g->ColumnAt(c).type = g->AddType(t);
        }
    }
}

void CSpreadSheet::SetFloatMin(double v) {
    ModifyType([v](CellType& t) { t.min = v; });
}
void CSpreadSheet::SetFloatMax(double v) {
    ModifyType([v](CellType& t) { t.max = v; });
}
double CSpreadSheet::GetFloatMin() const { return GetCellType().min; }
double CSpreadSheet::GetFloatMax() const { return GetCellType().max; }
int CSpreadSheet::GetFloatDecimals() const { return GetCellType().decimals; }
// Integer limits are the same min and max that the float setters write, cut to a whole number.
long CSpreadSheet::GetIntegerMin() const { return long(GetCellType().min); }
long CSpreadSheet::GetIntegerMax() const { return long(GetCellType().max); }
double CSpreadSheet6::GetNumberMin() const { return GetFloatMin(); }
double CSpreadSheet6::GetNumberMax() const { return GetFloatMax(); }

int CSpreadSheet::GetComboCurSel() const {
    return WithCurrent([](GridWidget::Cell& c) { return c.comboIndex; }, -1);
}

// Checks the index against each cell's own items, since the types in a block may differ. With 3
// items, index 2 is the last valid one; 3 or -1 clears both choice and text.
void CSpreadSheet::SetComboCurSel(int index) {
    GridWidget* g = Grid();
    ForBlock([&](GridWidget::Cell& cell, long, long) {
        const CellType& t = g->TypeOf(cell);
        bool ok = index >= 0 && std::size_t(index) < t.items.size();
        cell.comboIndex = ok ? index : -1;
        cell.text = ok ? ToQt(t.items[std::size_t(index)]) : QString();
    });
}

void CSpreadSheet::SetLock(BOOL lock) {
    // A BOOL may hold any non-zero value, so it is brought to 0 or 1 before it is stored.
    int l = lock ? 1 : 0;
    ForBlockAndColumns([l](GridWidget::Cell& cell) { cell.lock = l; }, [l](GridWidget::Column& c) { c.lock = l; });
}

BOOL CSpreadSheet::GetLock() const {
    GridWidget* g = Grid();
    if (!g) return FALSE;
    Range b = BlockOf(*g, false);
    // The grid is asked instead of the cell's lock field being read, so the answer follows the
    // grid's own rule.
    return g->IsLocked(b.c0, b.r0) ? TRUE : FALSE;
}

void CSpreadSheet::SetForeColor(COLORREF c) {
    ForBlockAndColumns([c](GridWidget::Cell& cell) { cell.fore = c; }, [c](GridWidget::Column& k) { k.fore = c; });
}

COLORREF CSpreadSheet::GetForeColor() const {
    // CLR_DEFAULT stays in the cell as a marker and is shown to callers as black; GetBackColor
    // does the same with white.
    return WithCurrent([](GridWidget::Cell& c) { return c.fore == CLR_DEFAULT ? RGB(0, 0, 0) : c.fore; }, RGB(0, 0, 0));
}

void CSpreadSheet::SetBackColor(COLORREF c) {
    ForBlockAndColumns([c](GridWidget::Cell& cell) { cell.back = c; }, [c](GridWidget::Column& k) { k.back = c; });
}

COLORREF CSpreadSheet::GetBackColor() const {
    return WithCurrent([](GridWidget::Cell& c) { return c.back == CLR_DEFAULT ? RGB(255, 255, 255) : c.back; },
                       RGB(255, 255, 255));
}

// The flag is kept in the column record and also given to Qt, and the two must stay in step.
// Column 0 is never hidden, and rows play no part.
void CSpreadSheet::SetColHidden(BOOL hidden) {
    GridWidget* g = Grid();
    if (!g) return;
    Range b = BlockOf(*g, g->blockMode);
    for (long c = std::max(1L, b.c0); c <= b.c1; ++c) {
        g->ColumnAt(c).hidden = hidden != 0;
        g->setColumnHidden(int(c - 1), hidden != 0);
    }
    g->updateGeometry();
}

BOOL CSpreadSheet::GetColHidden() const {
    GridWidget* g = Grid();
    // Looks only at the current column; with -1 or 0 there the answer is FALSE.
    return g && g->col >= 1 && g->col <= g->MaxCols() && g->isColumnHidden(int(g->col - 1)) ? TRUE : FALSE;
}

void CSpreadSheet::SetColWidth(long col, double width) {
    if (auto* g = Grid()) g->SetColumnWidth(col, width);
}
double CSpreadSheet::GetColWidth(long col) const {
    GridWidget* g = Grid();
    return g && col >= 0 && col <= g->MaxCols() ? g->ColumnAt(col).width : 0.0;
}
void CSpreadSheet::SetRowHeight(long row, double height) {
    if (auto* g = Grid()) g->SetRowHeightPoints(row, height);
}
double CSpreadSheet::GetRowHeight(long row) const {
    auto* g = Grid();
    return g ? g->RowHeightPoints(row) : 0.0;
}

void CSpreadSheet::SetOperationMode(int mode) {
    if (auto* g = Grid()) {
        g->operationMode = mode;
        // The mode has to be stored first, as ApplyOperationMode takes no argument.
        g->ApplyOperationMode();
    }
}
int CSpreadSheet::GetOperationMode() const {
    auto* g = Grid();
    return g ? g->operationMode : 0;
}
void CSpreadSheet::SetVisibleCols(int n) {
    if (auto* g = Grid()) {
        g->visibleCols = n;
        // The visible counts are wishes for the widget's size; updateGeometry makes the layout ask
        // for its size hint again.
        g->updateGeometry();
    }
}
void CSpreadSheet::SetVisibleRows(int n) {
    if (auto* g = Grid()) {
        g->visibleRows = n;
        g->updateGeometry();
    }
}
void CSpreadSheet::SetScrollBars(int mode) {
    if (auto* g = Grid()) g->SetScrollBarMode(mode);
}
void CSpreadSheet::SetRowHeaderNumbers(BOOL on) {
    if (auto* g = Grid()) {
        g->rowHeaderNumbers = on != 0;
        g->Changed();
    }
}

void CSpreadSheet::Refresh() {
    if (auto* g = Grid()) {
        g->Changed();
        // Only schedules a repaint; the drawing happens when Qt next handles events.
        g->viewport()->update();
    }
}

// Headings are the texts of row 0, starting at firstCol. Those for which the grid has no cell are
// dropped, and columns without a new heading keep theirs.
void CSpreadSheet::SetColHeaders(const std::vector<std::string>& headers, long firstCol) {
    GridWidget* g = Grid();
    if (!g) return;
    for (std::size_t i = 0; i < headers.size(); ++i)
        if (auto* c = g->At(firstCol + long(i), 0)) {
            c->text = ToQt(headers[i]);
            g->NoteText(firstCol + long(i), 0);
        }
    g->Changed();
}

// The counterpart for rows, with the texts in column 0.
void CSpreadSheet::SetRowHeaders(const std::vector<std::string>& headers, long firstRow) {
    GridWidget* g = Grid();
    if (!g) return;
    for (std::size_t i = 0; i < headers.size(); ++i)
        if (auto* c = g->At(0, firstRow + long(i))) {
            c->text = ToQt(headers[i]);
            g->NoteText(0, firstRow + long(i));
        }
    g->Changed();
}

void CSpreadSheet::SetColType(long col, const CellType& type) {
    // Row -1 makes this a whole-column setting, so the column record takes the type and later rows
    // get it too.
    AtCell(col, -1, [&] { SetCellType(type); });
}

void CSpreadSheet::SetColLock(long col, BOOL lock) {
    AtCell(col, -1, [&] { SetLock(lock); });
}

// The edit control.

platform::gui::EditWidget* CT_Edit::Edit() const { return dynamic_cast<platform::gui::EditWidget*>(m_hWnd.data()); }

double CT_Edit::GetDoubleValue() const {
    auto* e = Edit();
    if (!e) return 0.0;
    double v = 0;
    // A blank field and a text that is no number both read as the field's null value.
    if (e->text().trimmed().isEmpty() || !platform::gui::ParseNumberText(e->text(), &v)) return e->settings.nullValue;
    return v;
}

long CT_Edit::GetLongValue() const {
    auto* e = Edit();
    if (!e) return 0;
    double v = GetDoubleValue();
    // A text outside the field's limits (typed, not yet committed) stands
    // for the last committed value; nothing wraps.
    if (e->settings.mode == platform::gui::EditSettings::Mode::Integer && !e->IsValidText()) {
        // An empty committed text counts as the null value.
        v = e->settings.nullValue;
        if (!e->committed.trimmed().isEmpty()) platform::gui::ParseNumberText(e->committed, &v);
    }
    // The 32-bit limits hold even where long has 64 bits: 3000000000 reads as 2147483647.
    return long(std::clamp(v, -2147483648.0, 2147483647.0));
}

void CT_Edit::SetDoubleValue(double value) {
    auto* e = Edit();
    if (!e) return;
    // The inverse of GetDoubleValue: the null value is shown as an empty field, not as a number.
    if (value == e->settings.nullValue) {
        e->SetTextQuietly(QString());
        return;
    }
    // An Integer field cuts the fraction, so 12.9 shows 12. Otherwise decimals = 2 shows 1.5 as
    // 1.50, and negative decimals mean up to 15 significant digits without a fixed count.
    if (e->settings.mode == platform::gui::EditSettings::Mode::Integer)
        e->SetTextQuietly(QString::number(static_cast<long long>(value)));
    else if (e->settings.decimals >= 0)
        e->SetTextQuietly(QString::number(value, 'f', e->settings.decimals));
    else
        e->SetTextQuietly(QString::number(value, 'g', 15));
}

void CT_Edit::SetLongValue(long value) { SetDoubleValue(double(value)); }

std::string CT_Edit::GetTextValue() const {
    auto* e = Edit();
    return e ? ToStd(e->text()) : std::string();
}

void CT_Edit::SetTextValue(const std::string& text) {
    if (auto* e = Edit()) e->SetTextQuietly(ToQt(text));
}

double CT_Edit::GetNullValue() const {
    auto* e = Edit();
    return e ? e->settings.nullValue : 0.0;
}
void CT_Edit::SetNullValue(double value) {
    // The text is not rewritten; a field that is already blank simply reads as the new value from
    // now on.
    if (auto* e = Edit()) e->settings.nullValue = value;
}
BOOL CT_Edit::IsBlank() const {
    auto* e = Edit();
    return e && e->text().trimmed().isEmpty() ? TRUE : FALSE;
}
double CT_Edit::GetMinValue() const {
    auto* e = Edit();
    return e ? e->settings.min : 0.0;
}
void CT_Edit::SetMinValue(double value) {
    if (auto* e = Edit()) {
        e->settings.min = value;
        // Storing a limit is not enough by itself; the widget is told to take over its changed
        // settings, as in the other setters of limits.
        e->ApplySettings();
    }
}
double CT_Edit::GetMaxValue() const {
    auto* e = Edit();
    return e ? e->settings.max : 0.0;
}
void CT_Edit::SetMaxValue(double value) {
    if (auto* e = Edit()) {
        e->settings.max = value;
        e->ApplySettings();
    }
}
void CT_Edit::SetMaxLength(int length) {
    if (auto* e = Edit()) {
        e->settings.maxLength = length;
        e->ApplySettings();
    }
}

// Returns TRUE when there is no edit widget, so a missing field does not hold up its caller.
// setFocus matters only when no message is asked for.
BOOL CT_Edit::CheckValue(BOOL showMessage, BOOL setFocus) {
    auto* e = Edit();
    if (!e) return TRUE;
    if (e->IsValidText()) return TRUE;
    // The same refusal as the field's own commit: its last valid value
    // back, one message, the focus in the field.
    if (showMessage) {
        e->Refuse();
        return FALSE;
    }
    if (setFocus) e->setFocus(Qt::OtherFocusReason);
    return FALSE;
}

// The label.

void CT_Label::SetCaption(const std::string& caption) {
    // The caption is converted before it is stored, so GetCaption reads back the window text and
    // not the argument.
    SetWindowText(ToStd(platform::gui::LabelCaptionText(ToQt(caption))));
}
std::string CT_Label::GetCaption() const { return GetWindowText(); }

void CT_Label::SetBackColor(COLORREF c) {
    if (!m_hWnd) return;
    QPalette p = m_hWnd->palette();
    p.setColor(QPalette::Window, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    // A plain Qt widget does not paint its Window colour unless this is on.
    m_hWnd->setAutoFillBackground(true);
    m_hWnd->setPalette(p);
}

void CT_Label::SetForeColor(COLORREF c) {
    if (!m_hWnd) return;
    QPalette p = m_hWnd->palette();
    p.setColor(QPalette::WindowText, QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
    m_hWnd->setPalette(p);
}

// The list control.

namespace {

platform::gui::ListViewWidget* ListOf(QWidget* w) { return dynamic_cast<platform::gui::ListViewWidget*>(w); }

}  // namespace

// Columns are not shifted: a col that exists gets its heading replaced, and one past the end
// widens the list, so col 3 in a list of 2 columns makes 4. A negative width lets the last column
// fill the remaining space.
int CListCtrl::InsertColumn(int col, const std::string& heading, int width) {
    auto* l = ListOf(m_hWnd.data());
    if (!l || col < 0) return -1;
    if (col >= l->columnCount()) l->setColumnCount(col + 1);
    l->headerItem()->setText(col, ToQt(heading));
    if (width >= 0)
        l->setColumnWidth(col, width);
    else
        l->header()->setStretchLastSection(true);
    return col;
}

int CListCtrl::InsertItem(int index, const std::string& text, int image) {
    auto* l = ListOf(m_hWnd.data());
    if (!l) return -1;
    // With 3 items, index 99 becomes 3 and appends; the caller gets the position really used.
    index = std::clamp(index, 0, l->topLevelItemCount());
    auto* item = new QTreeWidgetItem(QStringList{ToQt(text)});
    if (image == 0) item->setIcon(0, l->style()->standardIcon(QStyle::SP_DirIcon));
    // From here on the tree widget owns the item and deletes it.
    l->insertTopLevelItem(index, item);
    return index;
}

BOOL CListCtrl::DeleteAllItems() {
    auto* l = ListOf(m_hWnd.data());
    if (!l) return FALSE;
    // Deletes the items but keeps the columns and their headings.
    l->clear();
    return TRUE;
}

int CListCtrl::GetItemCount() const {
    auto* l = ListOf(m_hWnd.data());
    return l ? l->topLevelItemCount() : 0;
}

std::string CListCtrl::GetItemText(int item, int subItem) const {
    auto* l = ListOf(m_hWnd.data());
    // topLevelItem gives null for an index outside the list, which the item calls here use as
    // their range check.
    QTreeWidgetItem* i = l ? l->topLevelItem(item) : nullptr;
    return i ? ToStd(i->text(subItem)) : std::string();
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    auto* l = ListOf(m_hWnd.data());
    QTreeWidgetItem* i = l ? l->topLevelItem(item) : nullptr;
    if (!i) return FALSE;
    // mask says which states to change and state gives their new values; LVIS_SELECTED in mask
    // alone deselects the item.
    if (mask & LVIS_SELECTED) i->setSelected(state & LVIS_SELECTED);
    // Focus can be given but not taken away. NoUpdate moves the current item without touching the
    // selection, which the line above has just set.
    if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED)) l->setCurrentItem(i, 0, QItemSelectionModel::NoUpdate);
    return TRUE;
}

// Searches after start, so -1 begins at the first item and the last result continues the walk.
// With items 1 and 4 selected and LVNI_SELECTED given, the results are 1, 4 and then -1. Without
// that flag the next item is returned, selected or not.
int CListCtrl::GetNextItem(int start, int flags) const {
    auto* l = ListOf(m_hWnd.data());
    if (!l) return -1;
    for (int i = start + 1; i < l->topLevelItemCount(); ++i)
        if (!(flags & LVNI_SELECTED) || l->topLevelItem(i)->isSelected()) return i;
    return -1;
}

// The unnamed second argument has no effect.
BOOL CListCtrl::EnsureVisible(int item, BOOL) {
    auto* l = ListOf(m_hWnd.data());
    QTreeWidgetItem* i = l ? l->topLevelItem(item) : nullptr;
    if (!i) return FALSE;
    l->scrollToItem(i);
    return TRUE;
}
