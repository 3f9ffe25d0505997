#include "accessible_calendar.h"

#include "date_popup.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include <utility>

namespace {

constexpr int kWeeks = 6;     // rows of days on every page
constexpr int kWeekdays = 7;  // columns of days

// The popup a day grid belongs to, or nullptr (while the popup is still
// being made, too).
TDatePopup* popupOf(const QAbstractItemView* grid) {
    return grid != nullptr ? qobject_cast<TDatePopup*>(grid->parentWidget()) : nullptr;
}

// Where the days lie in the grid's model: after its row of weekday names
// and its column of week numbers, where the calendar shows them (the model
// has them only then).
struct Layout {
    int headerRows;     // 0 or 1
    int headerColumns;  // 0 or 1

    explicit Layout(const QAbstractItemView* grid)
        : headerRows(grid->model()->rowCount() - kWeeks),
          headerColumns(grid->model()->columnCount() - kWeekdays) {}

    // Whether the model has a cell at (row, column) that the calendar
    // shows: a day or a header, not the blank corner.
    bool shows(int row, int column) const {
        return row >= 0 && column >= 0 && row < headerRows + kWeeks &&
               column < headerColumns + kWeekdays && (row >= headerRows || column >= headerColumns);
    }
    // The children are the days alone, by rows, so that a child's number
    // is its row times seven plus its column: the platform's bridge works
    // out a child's row and column that way, and asks the table for a cell
    // past its last row (which it does not check for) at any higher number.
    // The headers are reached through the days.
    static int childCount() { return kWeeks * kWeekdays; }
    // The child number of the model's cell; -1 for a header, the blank
    // corner or a cell outside the model.
    int indexOf(int row, int column) const {
        if (row < headerRows || column < headerColumns || !shows(row, column)) return -1;
        return (row - headerRows) * kWeekdays + (column - headerColumns);
    }
    // The model's (row, column) of a child number in range.
    std::pair<int, int> cellOf(int index) const {
        return {headerRows + index / kWeekdays, headerColumns + index % kWeekdays};
    }
};

// The date in a cell of the model: the grid is a run of days, one after
// another by rows, and its current cell is the selected date.
QDate dateAt(const QAbstractItemView* grid, int row, int column) {
    const TDatePopup* popup = popupOf(grid);
    const QModelIndex current = grid->currentIndex();
    if (popup == nullptr || !current.isValid()) {
        return {};
    }
    const int offset = (row - current.row()) * kWeekdays + (column - current.column());
    return popup->selectedDate().addDays(offset);
}

// A cell of the grid's model: a day, a weekday's header or a week's header.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(QAbstractItemView* grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    bool belongsTo(const QAbstractItemView* grid) const { return grid_ == grid; }
    int modelRow() const { return row_; }
    int modelColumn() const { return column_; }

    QAccessible::Role role() const override {
        if (grid_.isNull()) return QAccessible::Cell;
        const Layout layout(grid_);
        if (row_ < layout.headerRows) return QAccessible::ColumnHeader;
        if (column_ < layout.headerColumns) return QAccessible::RowHeader;
        return QAccessible::Cell;
    }

    QString text(QAccessible::Text kind) const override {
        if (grid_.isNull() || kind != QAccessible::Name) {
            return {};
        }
        const QString shown = grid_->model()->index(row_, column_).data().toString();
        const TDatePopup* popup = popupOf(grid_);
        if (popup == nullptr) {
            return shown;
        }
        const Layout layout(grid_);
        switch (role()) {
        case QAccessible::ColumnHeader: {
            // The columns run from the first day of the week.
            const int weekday = (popup->firstDayOfWeek() - 1 + column_ - layout.headerColumns) % 7 + 1;
            return popup->locale().dayName(weekday, QLocale::LongFormat);
        }
        case QAccessible::RowHeader: return QStringLiteral("неделя ") + shown;
        default: return popup->dateWords(dateAt(grid_, row_, column_));
        }
    }

    QRect rect() const override {
        if (grid_.isNull()) return {};
        const QRect cell = grid_->visualRect(grid_->model()->index(row_, column_));
        return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (grid_.isNull() || role() != QAccessible::Cell) {
            return state;
        }
        const QModelIndex cell = grid_->model()->index(row_, column_);
        state.focusable = true;
        state.selectable = true;
        // Only while the days have the keyboard: not while the year is
        // typed in the heading, say.
        state.focused = grid_->hasFocus() && grid_->currentIndex() == cell;
        state.selected = isSelected();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface && role() == QAccessible::Cell
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // QAccessibleTableCellInterface, for a day.
    bool isSelected() const override {
        return !grid_.isNull() &&
               grid_->selectionModel()->isSelected(grid_->model()->index(row_, column_));
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return header(0, column_); }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return header(row_, 0); }
    int columnIndex() const override { return column_ - Layout(grid_).headerColumns; }
    int rowIndex() const override { return row_ - Layout(grid_).headerRows; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // The header at the model's (row, column), where the calendar shows
    // one: without the weekdays' row, row 0 is a week of days.
    QList<QAccessibleInterface*> header(int row, int column) const;

    QPointer<QAbstractItemView> grid_;
    int row_;
    int column_;
};

class DayGrid : public QAccessibleWidget, public QAccessibleTableInterface {
    friend class GridCell;

public:
    explicit DayGrid(QAbstractItemView* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

    ~DayGrid() override {
        for (const QAccessible::Id id : std::as_const(cells_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return Layout::childCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0) return nullptr;
        const Layout layout(grid());
        if (index < Layout::childCount()) {
            const auto [row, column] = layout.cellOf(index);
            return cell(row, column);
        }
        // Past the children: a cell by the view's own numbering, which only
        // the view's events use (tellCellsByTheirOwnNumbers), so that the
        // toolkit finds something where it looks first.
        return viewCell(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = dynamic_cast<const GridCell*>(child);
        return cell != nullptr && cell->belongsTo(grid())
                   ? Layout(grid()).indexOf(cell->modelRow(), cell->modelColumn())
                   : -1;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = grid()->currentIndex();
        return current.isValid() ? cell(current.row(), current.column()) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex at = grid()->indexAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? cell(at.row(), at.column()) : nullptr;
    }

    // The cell the view means by a child number in its events: it counts
    // a slot for each of its hidden headers' sections first, then each
    // model row after a slot for its hidden row header. Nullptr for a
    // section or the blank corner.
    QAccessibleInterface* viewCell(int index) const {
        const int perRow = grid()->model()->columnCount() + 1;
        return cell(index / perRow - 1, index % perRow - 1);
    }

    // QAccessibleTableInterface: the days, six weeks of seven.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= kWeeks || column < 0 || column >= kWeekdays) {
            return nullptr;
        }
        const Layout layout(grid());
        return cell(layout.headerRows + row, layout.headerColumns + column);
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : grid()->selectionModel()->selectedIndexes()) {
            if (QAccessibleInterface* selected = cell(index.row(), index.column())) {
                cells.append(selected);
            }
        }
        return cells;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kWeekdays; }
    int rowCount() const override { return kWeeks; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Cells stand for a place in the grid and read it afresh each time, so
    // a new month changes nothing they hold.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QAbstractItemView* grid() const { return static_cast<QAbstractItemView*>(widget()); }

    // The model's cell at (row, column): a day or a header; nullptr for the
    // blank corner or a cell outside the model.
    QAccessibleInterface* cell(int row, int column) const {
        if (!Layout(grid()).shows(row, column)) {
            return nullptr;
        }
        const int key = row * 0x100 + column;
        auto found = cells_.constFind(key);
        if (found == cells_.constEnd()) {
            found = cells_.insert(key, QAccessible::registerAccessibleInterface(
                                           new GridCell(grid(), row, column)));
        }
        return QAccessible::accessibleInterface(*found);
    }

    mutable QHash<int, QAccessible::Id> cells_;
};

QList<QAccessibleInterface*> GridCell::header(int row, int column) const {
    auto* table = dynamic_cast<DayGrid*>(parent());
    QAccessibleInterface* cell = table != nullptr ? table->cell(row, column) : nullptr;
    if (cell == nullptr || cell->role() == QAccessible::Cell) {
        return {};
    }
    return {cell};
}

QAccessibleInterface* dayGrid(const QString& className, QObject* object) {
    auto* grid = qobject_cast<QAbstractItemView*>(object);
    return className == u"QCalendarView" && grid != nullptr ? new DayGrid(grid) : nullptr;
}

QAccessible::UpdateHandler earlierHandler = nullptr;
void tellCellsByTheirOwnNumbers(QAccessibleEvent* event);

// An event on to where it would have gone without this program's handler.
void passOn(QAccessibleEvent* event) {
    if (earlierHandler != nullptr) {
        earlierHandler(event);
        return;
    }
    // The platform's bridge, reached by the event sent again with no
    // handler. A table's model change is not: the toolkit has told the
    // table already, and no bridge does more with it.
    if (event->type() == QAccessible::TableModelChanged) {
        return;
    }
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

// The toolkit's table view tells a screen reader of the day the keyboard
// moved to, and of the days selected, by its own child numbers (DayGrid::
// viewCell); the grid's table numbers its children as the screen reader
// sees them. Those events are sent on naming the cell itself.
void tellCellsByTheirOwnNumbers(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    const bool aboutACell = event->object() != nullptr && event->child() >= 0 &&
                            (type == QAccessible::Focus || type == QAccessible::Selection ||
                             type == QAccessible::SelectionAdd ||
                             type == QAccessible::SelectionRemove);
    auto* table = aboutACell ? dynamic_cast<DayGrid*>(QAccessible::queryAccessibleInterface(
                                   event->object()))
                             : nullptr;
    if (table == nullptr) {
        passOn(event);
        return;
    }
    if (QAccessibleInterface* cell = table->viewCell(event->child())) {
        QAccessibleEvent named(cell, type);
        passOn(&named);
    }
}

}  // namespace

QWidget* nameCalendarDaysInWords(QWidget* parent) {
    static const bool installed = [] {
        QAccessible::installFactory(dayGrid);
        earlierHandler = QAccessible::installUpdateHandler(tellCellsByTheirOwnNumbers);
        return true;
    }();
    (void)installed;
    return parent;
}
