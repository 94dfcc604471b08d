#include "platform/gui/grid_widget.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/gui/frame.h"
#include "platform/gui/widgets.h"

namespace platform::gui {

CellType CellType::EditText(int maxLength) {
    CellType t;
    t.kind = Edit;
    t.maxLength = maxLength;
    return t;
}
CellType CellType::Real(int decimals, double min, double max) {
    CellType t;
    t.kind = Float;
    t.decimals = decimals;
    t.min = min;
    t.max = max;
    return t;
}
CellType CellType::Whole(double min, double max) {
    CellType t = Real(0, min, max);
    t.kind = Integer;
    return t;
}
CellType CellType::NumberType(int decimals, double min, double max) {
    CellType t = Real(decimals, min, max);
    t.kind = Number;
    return t;
}
CellType CellType::StaticText() {
    CellType t;
    t.kind = Static;
    return t;
}
CellType CellType::CheckBox() {
    CellType t;
    t.kind = Check;
    return t;
}
CellType CellType::ComboList(std::vector<std::string> items) {
    CellType t;
    t.kind = Combo;
    t.items = std::move(items);
    return t;
}

namespace {

QColor ToColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

bool IsNumeric(CellType::Kind k) { return k == CellType::Float || k == CellType::Integer || k == CellType::Number; }

// The type carries limits of its own (not the defaults of every type).
bool HasLimits(const CellType& t) {
    const CellType none;
    return t.min > none.min || t.max < none.max;
}

// The typed text without its thousands separators; empty when they do not
// stand between groups of three digits.
QString WithoutSeparators(const QString& typed) {
    const QString t = typed.trimmed();
    const bool negative = t.startsWith('-');
    QString digits = negative ? t.mid(1) : t;
    if (digits.contains(',')) {
        const QStringList parts = digits.split(',');
        if (parts.front().isEmpty() || parts.front().size() > 3) return {};
        for (qsizetype i = 1; i < parts.size(); ++i)
            if (parts[i].size() != 3) return {};
        digits = parts.join(QString());
    }
    return negative ? "-" + digits : digits;
}

// The typed text is a value the cell holds as typed: a number within its
// limits that the cell's decimals keep unchanged ("5.0" in a whole-number
// cell is 5); in a text cell with limits (a price) a whole number without a
// point, its separators where they belong, as the page reads it. Anything
// else is refused, never cut or rounded into another number.
bool HoldsAsTyped(const CellType& t, const QString& typed) {
    const QString text = t.kind == CellType::Edit ? WithoutSeparators(typed) : typed.trimmed();
    if (t.maxLength > 0 && typed.trimmed().size() > t.maxLength) return false;
    double v = 0;
    if (!ParseNumberText(text, &v) || v < t.min || v > t.max) return false;
    if (t.kind == CellType::Edit) return !text.contains('.');
    const int decimals = t.kind == CellType::Integer ? 0 : std::max(0, t.decimals);
    return QString::number(v, 'f', decimals).toDouble() == v;
}

// A whole number typed into a grouped cell, with its thousands separators;
// any other text as it is (the dialog's own check reads it).
QString GroupedText(const QString& typed) {
    const bool negative = typed.trimmed().startsWith('-');
    QString digits = WithoutSeparators(typed);
    if (negative) digits.remove(0, 1);
    if (digits.isEmpty() || digits.size() > 15) return typed;
    for (QChar c : digits)
        if (!c.isDigit() || c.unicode() > 127) return typed;
    while (digits.size() > 1 && digits.front() == '0') digits.remove(0, 1);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, ',');
    return negative ? "-" + digits : digits;
}

}  // namespace

class GridWidget::Model : public QAbstractTableModel {
public:
    explicit Model(GridWidget* grid) : QAbstractTableModel(grid), m_grid(grid) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_grid->m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_grid->m_cols; }

    QVariant data(const QModelIndex& index, int role) const override {
        const Cell* c = m_grid->At(index.column() + 1, index.row() + 1);
        if (!c) return {};
        const CellType& t = m_grid->TypeOf(*c);
        switch (role) {
        case Qt::DisplayRole: return t.kind == CellType::Check ? QVariant() : QVariant(c->text);
        case Qt::EditRole: return c->text;
        case Qt::CheckStateRole:
            if (t.kind != CellType::Check) return {};
            return c->text.trimmed() == "1" ? Qt::Checked : Qt::Unchecked;
        case Qt::ForegroundRole: return c->fore == CLR_DEFAULT ? QVariant() : QVariant(QBrush(ToColor(c->fore)));
        case Qt::BackgroundRole: return c->back == CLR_DEFAULT ? QVariant() : QVariant(QBrush(ToColor(c->back)));
        case Qt::TextAlignmentRole:
            if (t.kind == CellType::Check) return int(Qt::AlignCenter);
            return int((IsNumeric(t.kind) || t.grouped ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role == Qt::DisplayRole) {
            if (orientation == Qt::Vertical) return m_grid->DisplayText(0, section + 1);
            return m_grid->HeaderLines(section + 1);
        }
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter | Qt::TextWordWrap);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        long col = index.column() + 1, row = index.row() + 1;
        const Cell* c = m_grid->At(col, row);
        if (!c || m_grid->IsLocked(col, row) || m_grid->operationMode == 1) return f;
        const CellType& t = m_grid->TypeOf(*c);
        if (t.kind == CellType::Check) return f | Qt::ItemIsUserCheckable;
        if (t.kind != CellType::Static) f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        long col = index.column() + 1, row = index.row() + 1;
        if (role == Qt::CheckStateRole)
            return m_grid->CommitUserText(col, row, value.toInt() == Qt::Checked ? "1" : "0");
        if (role == Qt::EditRole) return m_grid->CommitUserText(col, row, value.toString());
        return false;
    }

    void Reset() {
        beginResetModel();
        endResetModel();
    }
    void BeginInsert(int first, int last) { beginInsertRows({}, first, last); }
    void EndInsert() { endInsertRows(); }
    void BeginRemove(int first, int last) { beginRemoveRows({}, first, last); }
    void EndRemove() { endRemoveRows(); }
    void Refresh() {
        if (m_grid->m_rows > 0 && m_grid->m_cols > 0)
            emit dataChanged(index(0, 0), index(m_grid->m_rows - 1, m_grid->m_cols - 1));
        emit headerDataChanged(Qt::Horizontal, 0, m_grid->m_cols - 1);
        emit headerDataChanged(Qt::Vertical, 0, m_grid->m_rows - 1);
    }

private:
    GridWidget* m_grid;
};

// Editors of the cells: a line edit that takes only what the cell type can
// hold, or the drop-down list of a list cell.
class GridWidget::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(GridWidget* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const Cell* c = m_grid->At(index.column() + 1, index.row() + 1);
        if (!c) return nullptr;
        const CellType& t = m_grid->TypeOf(*c);
        if (t.kind == CellType::Combo) {
            auto* combo = new QComboBox(parent);
            for (const auto& item : t.items) combo->addItem(ToQt(item));
            return combo;
        }
        auto* edit = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
        if (!edit) return nullptr;
        // A cell that holds a value takes every sign, digit and point typed:
        // one it cannot hold is refused when committed, never cut or dropped
        // while typing.
        if (t.maxLength > 0 && !HasLimits(t)) edit->setMaxLength(t.maxLength);
        if (IsNumeric(t.kind)) {
            edit->setValidator(NumberCharsValidator(edit));
            edit->setAlignment(Qt::AlignRight);
        }
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const Cell* c = m_grid->At(index.column() + 1, index.row() + 1);
            combo->setCurrentIndex(c ? c->comboIndex : -1);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            m_grid->CommitUserText(index.column() + 1, index.row() + 1, combo->currentText(), combo->currentIndex());
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

protected:
    // The editor losing the focus to a mouse press commits its text: a
    // refusal then holds that press, as a number edit's does.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool byMouse =
            event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        if (!byMouse) return QStyledItemDelegate::eventFilter(watched, event);
        m_grid->m_refused = false;
        const bool taken = QStyledItemDelegate::eventFilter(watched, event);
        if (m_grid->m_refused) HoldPressAfterRefusal();
        return taken;
    }

private:
    GridWidget* m_grid;
};

GridWidget::GridWidget(int cols, int rows, QWidget* parent)
    : QTableView(parent), m_cols(0), m_rows(0), m_model(new Model(this)), m_corner(new QLabel(this)) {
    m_types.push_back(CellType::EditText());
    m_columns.resize(1);
    m_cells.resize(1);
    m_rowHeights.resize(1, -1.0);
    Resize(cols, rows);
    setModel(m_model);
    setItemDelegate(new Delegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setCornerButtonEnabled(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    m_corner->setAlignment(Qt::AlignCenter);
    m_corner->setTextFormat(Qt::PlainText);
    m_corner->setAutoFillBackground(true);
    m_corner->setBackgroundRole(QPalette::Button);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (onClick) onClick(i.column() + 1, i.row() + 1);
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (onDblClick) onDblClick(i.column() + 1, i.row() + 1);
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) {
        if (onClick) onClick(s + 1, 0);
    });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int s) {
        if (onClick) onClick(0, s + 1);
    });
    m_emPixels = std::max(1, fontMetrics().horizontalAdvance(QChar(0x6F22)));
    for (int c = 1; c <= m_cols; ++c) SetColumnWidth(c, 9.0);
}

GridWidget::~GridWidget() = default;

void GridWidget::Resize(int cols, int rows) {
    cols = std::max(0, cols);
    rows = std::max(0, rows);
    if (cols == m_cols && rows == m_rows) return;
    const int oldRows = m_rows;
    if (cols == m_cols) {
        // Rows only: the cells are row-major, so the kept rows stay where
        // they are and the view inserts or removes just the rows that change.
        if (rows > oldRows)
            m_model->BeginInsert(oldRows, rows - 1);
        else
            m_model->BeginRemove(rows, oldRows - 1);
        // (Never more rows counted than cells held, at any moment.)
        if (rows < oldRows) m_rows = rows;
        m_cells.resize(std::size_t(rows + 1) * std::size_t(cols + 1));
        for (int r = oldRows + 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) {
                Cell& dst = m_cells[std::size_t(r) * std::size_t(cols + 1) + std::size_t(c)];
                const Column& k = m_columns[std::size_t(c)];
                dst = Cell();
                dst.type = k.type;
                dst.fore = k.fore;
                dst.back = k.back;
            }
        m_rowHeights.resize(std::size_t(rows + 1), -1.0);
        for (int r = oldRows + 1; r <= rows; ++r) m_rowHeights[std::size_t(r)] = -1.0;
        m_rows = rows;
        if (rows > oldRows)
            m_model->EndInsert();
        else
            m_model->EndRemove();
        updateGeometry();
        return;
    }
    std::vector<Cell> cells(std::size_t(rows + 1) * std::size_t(cols + 1));
    m_columns.resize(std::size_t(cols + 1));
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            Cell& dst = cells[std::size_t(r) * std::size_t(cols + 1) + std::size_t(c)];
            if (r <= m_rows && c <= m_cols) {
                dst = m_cells[std::size_t(r) * std::size_t(m_cols + 1) + std::size_t(c)];
            } else if (r > 0 && c > 0) {
                const Column& k = m_columns[std::size_t(c)];
                dst.type = k.type;
                dst.fore = k.fore;
                dst.back = k.back;
            }
        }
    }
    m_cells = std::move(cells);
    m_rowHeights.resize(std::size_t(rows + 1), -1.0);
    int oldCols = m_cols;
    m_cols = cols;
    m_rows = rows;
    m_model->Reset();
    for (int c = 1; c <= m_cols; ++c) {
        if (c > oldCols) m_columns[std::size_t(c)].width = 9.0;
        SetColumnWidth(c, m_columns[std::size_t(c)].width);
        setColumnHidden(c - 1, m_columns[std::size_t(c)].hidden);
    }
    for (int r = 1; r <= m_rows; ++r)
        if (m_rowHeights[std::size_t(r)] >= 0) SetRowHeightPoints(r, m_rowHeights[std::size_t(r)]);
}

GridWidget::Cell* GridWidget::At(long c, long r) {
    if (c < 0 || r < 0 || c > m_cols || r > m_rows) return nullptr;
    return &m_cells[std::size_t(r) * std::size_t(m_cols + 1) + std::size_t(c)];
}

const GridWidget::Cell* GridWidget::At(long c, long r) const { return const_cast<GridWidget*>(this)->At(c, r); }

int GridWidget::AddType(const CellType& type) {
    for (std::size_t i = 0; i < m_types.size(); ++i)
        if (m_types[i] == type) return int(i);
    m_types.push_back(type);
    return int(m_types.size() - 1);
}

bool GridWidget::IsLocked(long c, long r) const {
    if (r == 0 || c == 0) return true;
    const Cell* cell = At(c, r);
    if (!cell || !protect) return false;
    int lock = cell->lock >= 0 ? cell->lock : m_columns[std::size_t(c)].lock;
    return lock != 0;
}

QString GridWidget::DisplayText(long c, long r) const {
    const Cell* cell = At(c, r);
    if (!cell) return {};
    if (c == 0 && r > 0 && cell->text.isEmpty() && rowHeaderNumbers) return QString::number(r);
    return cell->text;
}

double GridWidget::CharPixels() const { return std::max(4, fontMetrics().horizontalAdvance('0')); }

void GridWidget::SetColumnWidth(long c, double chars) {
    if (c < 0 || c > m_cols) return;
    Column& k = m_columns[std::size_t(c)];
    k.width = chars;
    // A width of 0 hides the column (the row-header column too).
    k.px = chars > 0 ? int(std::lround(chars * CharPixels())) + 8 : 0;
    ApplyColumnPixels(c);
    // The texts already in the column may need more than the new width.
    k.refit = chars > 0;
    ScheduleRefresh();
    updateGeometry();
}

int GridWidget::ColumnPixels(long c) const {
    if (c < 0 || c > m_cols) return 0;
    return m_columns[std::size_t(c)].width > 0 ? m_columns[std::size_t(c)].px : 0;
}

void GridWidget::SetColumnPixels(long c, int px) {
    if (c < 0 || c > m_cols || m_columns[std::size_t(c)].width <= 0) return;
    Column& k = m_columns[std::size_t(c)];
    k.px = std::max(0, px);
    k.refit = false;
    ApplyColumnPixels(c);
    updateGeometry();
}

void GridWidget::ApplyColumnPixels(long c) {
    const int px = m_columns[std::size_t(c)].px;
    if (c == 0) {
        verticalHeader()->setVisible(px > 0);
        verticalHeader()->setFixedWidth(px);
    } else {
        setColumnWidth(int(c - 1), px);
    }
}

namespace {

// The extent of a header across its cells: the fixed size given to it (a
// header row height or header column width set by the dialog), else its
// own hint.
int HeaderExtent(const QHeaderView* h, bool width) {
    if (h->isHidden()) return 0;
    if (width) return h->minimumWidth() == h->maximumWidth() ? h->maximumWidth() : h->sizeHint().width();
    return h->minimumHeight() == h->maximumHeight() ? h->maximumHeight() : h->sizeHint().height();
}

// Whether a text can need more than px pixels, at one full-width character
// per character.
bool MayExceed(const QString& text, int em, int px) { return (text.size() + 1) * em > px; }

// The narrowest width at which a header text, wrapped at its blanks, fits
// the height; the width of its longest line when it does not wrap.
int WrappedWidth(const QFontMetrics& fm, const QString& text, int height) {
    const QStringList lines = text.split('\n');
    int full = 0;
    for (const QString& l : lines) full = std::max(full, fm.horizontalAdvance(l));
    if (fm.lineSpacing() * (int(lines.size()) + 1) > height) return full;
    std::vector<int> candidates;
    for (const QString& l : lines) {
        const QStringList words = l.split(' ', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < words.size(); ++i)
            for (qsizetype j = i; j < words.size(); ++j)
                candidates.push_back(fm.horizontalAdvance(words.mid(i, j - i + 1).join(' ')));
    }
    std::sort(candidates.begin(), candidates.end());
    for (int w : candidates) {
        QRect r = fm.boundingRect(QRect(0, 0, w, 100000), int(Qt::AlignCenter | Qt::TextWordWrap), text);
        if (r.height() <= height && r.width() <= w) return w;
    }
    return full;
}

}  // namespace

QString GridWidget::HeaderLines(long c) const {
    const QString text = DisplayText(c, 0);
    if (text.contains('\n') || !text.contains(' ')) return text;
    const QFontMetrics fm = horizontalHeader()->fontMetrics();
    const int room = columnWidth(int(c - 1)) - 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) - 4;
    if (fm.horizontalAdvance(text) <= room || 2 * fm.lineSpacing() > HeaderExtent(horizontalHeader(), false))
        return text;
    // Two lines broken at the blank that gives the narrowest, rather than
    // wherever the column's width happens to end.
    QString best = text;
    int bestWidth = INT_MAX;
    for (qsizetype i = text.indexOf(' '); i > 0; i = text.indexOf(' ', i + 1)) {
        const QString first = text.left(i).trimmed(), second = text.mid(i + 1).trimmed();
        if (first.isEmpty() || second.isEmpty()) continue;
        const int w = std::max(fm.horizontalAdvance(first), fm.horizontalAdvance(second));
        if (w < bestWidth) {
            bestWidth = w;
            best = first + '\n' + second;
        }
    }
    return bestWidth <= room ? best : text;
}

int GridWidget::NeededPixels(long c, long r) const {
    const Cell* cell = At(c, r);
    if (!cell) return 0;
    const QString text = DisplayText(c, r);
    if (text.isEmpty()) return 0;
    if (r == 0 || c == 0) {
        const QHeaderView* h = r == 0 ? horizontalHeader() : verticalHeader();
        const int height = r == 0 ? HeaderExtent(horizontalHeader(), false) : rowHeight(int(r - 1));
        const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 4;
        return WrappedWidth(h->fontMetrics(), text, height - 2) + margin;
    }
    if (TypeOf(*cell).kind == CellType::Check) return 0;
    int w = 0;
    for (const QString& l : text.split('\n')) w = std::max(w, fontMetrics().horizontalAdvance(l));
    return w + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
}

void GridWidget::NoteText(long c, long r) {
    if (c < 0 || c > m_cols || r < 0 || r > m_rows) return;
    const Column& k = m_columns[std::size_t(c)];
    if (k.width <= 0 || k.refit) return;
    // Cheap first: a text that cannot be wider than the column at one
    // full-width character per character is never measured.
    if (r > 0 && !MayExceed(DisplayText(c, r), m_emPixels, k.px)) return;
    m_pendingFit.emplace_back(c, r);
    ScheduleRefresh();
}

void GridWidget::FitColumns() {
    auto grow = [this](long c, long r) {
        Column& k = m_columns[std::size_t(c)];
        if (k.width <= 0) return;
        const int need = NeededPixels(c, r);
        if (need > k.px) {
            k.px = need;
            ApplyColumnPixels(c);
            updateGeometry();
        }
    };
    for (long c = 0; c <= m_cols; ++c) {
        Column& k = m_columns[std::size_t(c)];
        if (!k.refit) continue;
        k.refit = false;
        for (long r = 0; r <= m_rows; ++r) {
            if (r > 0 && !MayExceed(DisplayText(c, r), m_emPixels, k.px)) continue;
            grow(c, r);
        }
    }
    std::vector<std::pair<long, long>> pending;
    pending.swap(m_pendingFit);
    for (auto [c, r] : pending)
        if (c <= m_cols && r <= m_rows) grow(c, r);
}

void GridWidget::ScheduleRefresh() {
    if (m_refreshScheduled) return;
    m_refreshScheduled = true;
    QMetaObject::invokeMethod(
        this, [this] { Refresh(); }, Qt::QueuedConnection);
}

void GridWidget::Refresh() {
    m_refreshScheduled = false;
    FitColumns();
    m_model->Refresh();
}

void GridWidget::SetRowHeightPoints(long r, double points) {
    if (r < 0 || r > m_rows) return;
    m_rowHeights[std::size_t(r)] = points;
    // Header texts wrap within the new height.
    for (long c = (r == 0 ? 0 : -1); c >= 0 && c <= m_cols; ++c)
        m_columns[std::size_t(c)].refit = m_columns[std::size_t(c)].width > 0;
    if (r > 0) m_columns[0].refit = m_columns[0].width > 0;
    ScheduleRefresh();
    if (r == 0) {
        if (points >= 0) horizontalHeader()->setFixedHeight(int(std::lround(points * logicalDpiY() / 72.0)));
        return;
    }
    if (points == 0) {
        setRowHidden(int(r - 1), true);
        return;
    }
    setRowHidden(int(r - 1), false);
    int px = points < 0 ? verticalHeader()->defaultSectionSize() : int(std::lround(points * logicalDpiY() / 72.0));
    verticalHeader()->resizeSection(int(r - 1), px);
}

double GridWidget::RowHeightPoints(long r) const {
    if (r < 0 || r > m_rows) return 0;
    double h = m_rowHeights[std::size_t(r)];
    if (h >= 0) return h;
    return verticalHeader()->defaultSectionSize() * 72.0 / logicalDpiY();
}

void GridWidget::SetScrollBarMode(int mode) {
    setHorizontalScrollBarPolicy((mode & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((mode & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void GridWidget::ApplyOperationMode() {
    const bool rows = operationMode >= 2;
    setSelectionBehavior(rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setSelectionMode(rows ? QAbstractItemView::SingleSelection : QAbstractItemView::ContiguousSelection);
    if (!rows) return;
    // Back in the row mode a block selected before (the whole table for a
    // copy) gives way to the row of the current cell, as a click selects it.
    selection = {};
    selectionModel()->clearSelection();
    const QModelIndex current = currentIndex();
    if (current.isValid()) selectionModel()->select(current, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

long GridWidget::ActiveCol() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : (m_cols > 0 ? 1 : 0);
}

long GridWidget::ActiveRow() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : (m_rows > 0 ? 1 : 0);
}

void GridWidget::SetActiveCell(long c, long r) {
    if (c < 1 || r < 1 || c > m_cols || r > m_rows) return;
    m_quiet = true;
    setCurrentIndex(m_model->index(int(r - 1), int(c - 1)));
    m_quiet = false;
}

void GridWidget::ShowCell(long c, long r) {
    if (c < 1 || r < 1 || c > m_cols || r > m_rows) return;
    scrollTo(m_model->index(int(r - 1), int(c - 1)));
}

void GridWidget::SelectBlock(long c, long r, long c2, long r2) {
    selection = {c, r, c2, r2, true};
    long c0 = std::max(1L, std::min(c, c2)), r0 = std::max(1L, std::min(r, r2));
    long c1 = std::min<long>(m_cols, std::max(c, c2)), r1 = std::min<long>(m_rows, std::max(r, r2));
    if (c0 > c1 || r0 > r1) return;
    QItemSelection s(m_model->index(int(r0 - 1), int(c0 - 1)), m_model->index(int(r1 - 1), int(c1 - 1)));
    selectionModel()->select(s, QItemSelectionModel::ClearAndSelect);
}

void GridWidget::Changed() {
    // Many cells change in a row during a fill: the view is told once, when
    // the fill is over.
    ScheduleRefresh();
    viewport()->update();
    m_corner->setText(At(0, 0)->text);
}

bool GridWidget::CommitUserText(long c, long r, const QString& typed, int comboIndex) {
    Cell* cell = At(c, r);
    if (!cell || IsLocked(c, r)) return false;
    const CellType& t = TypeOf(*cell);
    QString text = typed;
    // A number cell, or a text cell with limits (prices typed with
    // thousands separators): what is typed is a value it holds as typed, or
    // refused with the range message.
    const bool holdsValue = IsNumeric(t.kind) || (t.kind == CellType::Edit && HasLimits(t));
    if (holdsValue && !text.trimmed().isEmpty() && !HoldsAsTyped(t, text)) return Refuse(t);
    if (IsNumeric(t.kind) && !text.trimmed().isEmpty()) {
        double v = 0;
        ParseNumberText(text, &v);
        text = t.kind == CellType::Integer ? QString::number(std::llround(v))
                                           : QString::number(v, 'f', std::max(0, t.decimals));
    }
    if (t.grouped) text = GroupedText(text);
    if (t.kind == CellType::Combo && comboIndex < 0) {
        comboIndex = -1;
        for (std::size_t i = 0; i < t.items.size(); ++i)
            if (ToQt(t.items[i]) == text) comboIndex = int(i);
    }
    bool changed = cell->text != text;
    cell->text = text;
    if (t.kind == CellType::Combo) cell->comboIndex = comboIndex;
    QModelIndex i = m_model->index(int(r - 1), int(c - 1));
    emit m_model->dataChanged(i, i);
    NoteText(c, r);
    if (changed && onChange) onChange(c, r);
    return true;
}

bool GridWidget::Refuse(const CellType& t) {
    m_refused = true;
    // A commit while the message is up (its box took the focus from the
    // cell editor) is the same text: refused without a word.
    if (m_refusing) return false;
    m_refusing = true;
    const int decimals = t.limitDecimals >= 0 ? t.limitDecimals : t.kind == CellType::Integer ? 0 : t.decimals;
    ShowRangeMessage(this, RangeMessage(t.min, t.max, decimals));
    m_refusing = false;
    NoteRefusal();  // once the message is closed (by a key or a click of its own)
    // The focus comes back to the grid (the message box, or the closing cell
    // editor, may have handed it to another control): the next digits go
    // into the refused cell and Enter commits it.
    if (isVisible() && isEnabled() && !hasFocus()) setFocus(Qt::OtherFocusReason);
    return false;
}

bool GridWidget::CommitEditor() {
    QModelIndex i = currentIndex();
    if (state() != EditingState || !i.isValid()) return true;
    QWidget* editor = indexWidget(i);
    if (!editor) return true;
    m_refused = false;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return !m_refused;
}

bool CommitTypedInput(QWidget* root) {
    // A refusal in the same key press (the access key of the button that
    // acts now took the focus from the refused control) holds the button.
    if (RefusedSincePress()) return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || (root && focus != root && !root->isAncestorOf(focus))) return true;
    if (auto* e = dynamic_cast<EditWidget*>(focus)) return e->Commit();
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (auto* g = dynamic_cast<GridWidget*>(w)) return g->CommitEditor();
    return true;
}

void GridWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);  // commits an open editor first
    if (m_quiet || m_inLeave || !previous.isValid() || !onLeaveCell) return;
    BOOL cancel = FALSE;
    m_inLeave = true;
    onLeaveCell(previous.column() + 1, previous.row() + 1, current.isValid() ? current.column() + 1 : -1,
                current.isValid() ? current.row() + 1 : -1, &cancel);
    if (cancel) setCurrentIndex(previous);
    m_inLeave = false;
}

void GridWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && state() != EditingState) {
        QModelIndex i = currentIndex();
        if (i.isValid()) CommitUserText(i.column() + 1, i.row() + 1, QString());
        return;
    }
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridWidget::updateGeometries() {
    QTableView::updateGeometries();
    int fw = frameWidth();
    m_corner->setGeometry(fw, fw, verticalHeader()->width(), horizontalHeader()->height());
    m_corner->raise();
}

QSize GridWidget::sizeHint() const {
    const_cast<GridWidget*>(this)->FitColumns();
    int w = HeaderExtent(verticalHeader(), true) + 2 * frameWidth();
    int shown = 0;
    for (int c = 1; c <= m_cols; ++c) {
        if (isColumnHidden(c - 1)) continue;
        if (visibleCols > 0 && shown >= visibleCols) break;
        w += columnWidth(c - 1);
        ++shown;
    }
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) w += verticalScrollBar()->sizeHint().width();
    int h = HeaderExtent(horizontalHeader(), false) + 2 * frameWidth();
    int rowsShown = 0;
    int limit = visibleRows > 0 ? visibleRows : std::min(m_rows, 20);
    for (int r = 1; r <= m_rows && rowsShown < limit; ++r) {
        if (isRowHidden(r - 1)) continue;
        h += rowHeight(r - 1);
        ++rowsShown;
    }
    // A grid sized to show n rows keeps that size while it holds fewer.
    if (visibleRows > rowsShown) h += (visibleRows - rowsShown) * verticalHeader()->defaultSectionSize();
    if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && shown < m_cols)
        h += horizontalScrollBar()->sizeHint().height();
    return {w, h};
}

QSize GridWidget::minimumSizeHint() const {
    QSize s = sizeHint();
    return {std::min(s.width(), 200), std::min(s.height(), 120)};
}

namespace {

// The data columns under each column h = 1, 2, ... of a heading grid, as
// (first, count): column 1 over the row headers (data column 0), then
// spans[h - 2] data columns (one when the list ends).
std::vector<std::pair<long, long>> CoveredColumns(const std::vector<int>& spans, long headingCols) {
    std::vector<std::pair<long, long>> out;
    long first = 0;
    for (long h = 1; h <= headingCols; ++h) {
        const long count =
            h == 1 ? 1 : (std::size_t(h - 2) < spans.size() ? std::max(1, spans[std::size_t(h - 2)]) : 1);
        out.emplace_back(first, count);
        first += count;
    }
    return out;
}

}  // namespace

void StackColumns(GridWidget* data, const std::vector<std::pair<GridWidget*, std::vector<int>>>& headings) {
    if (!data) return;
    data->FitColumns();
    std::vector<int> px(std::size_t(data->MaxCols() + 1));
    for (long c = 0; c <= data->MaxCols(); ++c) px[std::size_t(c)] = data->ColumnPixels(c);
    auto covering = [&px](long first, long count) {
        int sum = 0;
        for (long c = first; c < first + count; ++c) sum += px[std::size_t(c)];
        return sum;
    };
    for (const auto& [grid, spans] : headings) {
        if (!grid) continue;
        grid->FitColumns();
        long h = 1;
        for (const auto& [first, count] : CoveredColumns(spans, grid->MaxCols())) {
            if (first + count > long(px.size())) break;
            // A heading wider than its columns widens them alike.
            const int more = grid->ColumnPixels(h++) - covering(first, count);
            for (long i = 0; more > 0 && i < count; ++i)
                px[std::size_t(first + i)] += more / int(count) + (i < more % count ? 1 : 0);
        }
    }
    for (long c = 0; c <= data->MaxCols(); ++c) data->SetColumnPixels(c, px[std::size_t(c)]);
    for (const auto& [grid, spans] : headings) {
        if (!grid) continue;
        long h = 1;
        for (const auto& [first, count] : CoveredColumns(spans, grid->MaxCols())) {
            if (first + count > long(px.size())) break;
            grid->SetColumnPixels(h++, covering(first, count));
        }
    }
}

}  // namespace platform::gui
