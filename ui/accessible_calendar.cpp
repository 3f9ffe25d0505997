#include "accessible_calendar.h"

#include "date_popup.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// The popup a day grid belongs to, or nullptr.
TDatePopup* popupOf(const QAbstractItemView* grid) {
    return grid != nullptr ? qobject_cast<TDatePopup*>(grid->parentWidget()) : nullptr;
}

// The date in a cell: the grid is a run of days, one after another by rows,
// and its current cell is the selected date. Invalid for a header cell (the
// weekdays' row, the week numbers' column), which reads as no day number.
QDate dateAt(const QAbstractItemView* grid, int row, int column) {
    const TDatePopup* popup = popupOf(grid);
    const QModelIndex current = grid->currentIndex();
    const QModelIndex cell = grid->model()->index(row, column);
    bool isDay = false;
    cell.data().toInt(&isDay);
    if (popup == nullptr || !current.isValid() || !isDay || row == 0 || column == 0) {
        return {};
    }
    const int columns = grid->model()->columnCount() - 1;  // the week numbers' column left out
    const int offset = (row - current.row()) * columns + (column - current.column());
    return popup->selectedDate().addDays(offset);
}

class DayCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    DayCell(QAbstractItemView* grid, int row, int column) : grid_(grid), row_(row), column_(column) {}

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
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        if (grid_.isNull() || kind != QAccessible::Name) {
            return {};
        }
        const QDate date = dateAt(grid_, row_, column_);
        if (date.isValid()) {
            return popupOf(grid_)->dateWords(date);
        }
        return grid_->model()->index(row_, column_).data().toString();
    }

    QRect rect() const override {
        if (grid_.isNull()) return {};
        const QRect cell = grid_->visualRect(grid_->model()->index(row_, column_));
        return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (grid_.isNull()) return state;
        const QModelIndex cell = grid_->model()->index(row_, column_);
        state.focusable = true;
        state.selectable = true;
        state.focused = grid_->hasFocus() && grid_->currentIndex() == cell;
        state.selected = isSelected();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override {
        return !grid_.isNull() &&
               grid_->selectionModel()->isSelected(grid_->model()->index(row_, column_));
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<QAbstractItemView> grid_;
    int row_;
    int column_;
};

class DayGrid : public QAccessibleWidget, public QAccessibleTableInterface {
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

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        return index >= 0 && index < childCount() ? cellAt(index / columns, index % columns)
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        auto* cell = child != nullptr
                         ? const_cast<QAccessibleInterface*>(child)->tableCellInterface()
                         : nullptr;
        return cell != nullptr && cell->table() == this
                   ? cell->rowIndex() * columnCount() + cell->columnIndex()
                   : -1;
    }
    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = grid()->currentIndex();
        return current.isValid() ? cellAt(current.row(), current.column()) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex cell = grid()->indexAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return cell.isValid() ? cellAt(cell.row(), cell.column()) : nullptr;
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
            return nullptr;
        }
        const int key = row * columnCount() + column;
        auto found = cells_.constFind(key);
        if (found == cells_.constEnd()) {
            found = cells_.insert(key, QAccessible::registerAccessibleInterface(
                                           new DayCell(grid(), row, column)));
        }
        return QAccessible::accessibleInterface(*found);
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : grid()->selectionModel()->selectedIndexes()) {
            cells.append(cellAt(index.row(), index.column()));
        }
        return cells;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->model()->columnCount(); }
    int rowCount() const override { return grid()->model()->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Cells stand for a row and a column and read the grid afresh each
    // time, so a new month changes nothing they hold.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QAbstractItemView* grid() const { return static_cast<QAbstractItemView*>(widget()); }

    mutable QHash<int, QAccessible::Id> cells_;
};

QAccessibleInterface* dayGrid(const QString& className, QObject* object) {
    auto* grid = qobject_cast<QAbstractItemView*>(object);
    if (className != u"QCalendarView" || popupOf(grid) == nullptr) {
        return nullptr;
    }
    return new DayGrid(grid);
}

}  // namespace

void nameCalendarDaysInWords() {
    static const bool installed = [] {
        QAccessible::installFactory(dayGrid);
        return true;
    }();
    (void)installed;
}
