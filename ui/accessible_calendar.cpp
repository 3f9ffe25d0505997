#include "accessible_calendar.h"

#include "date_popup.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include <algorithm>

namespace {

// The popup a day grid belongs to, or nullptr (while the popup is still
// being made, too).
TDatePopup* popupOf(const QAbstractItemView* grid) {
    return grid != nullptr ? qobject_cast<TDatePopup*>(grid->parentWidget()) : nullptr;
}

// The date in a cell of the model: the grid is a run of days, one after
// another by rows, and its current cell is the selected date. Invalid for a
// header cell (the weekdays' row, the week numbers' column).
QDate dateAt(const QAbstractItemView* grid, int row, int column) {
    const TDatePopup* popup = popupOf(grid);
    const QModelIndex current = grid->currentIndex();
    if (popup == nullptr || !current.isValid() || row <= 0 || column <= 0) {
        return {};
    }
    const int columns = grid->model()->columnCount() - 1;  // the week numbers' column left out
    const int offset = (row - current.row()) * columns + (column - current.column());
    return popup->selectedDate().addDays(offset);
}

// A cell of the grid's model, or a section of one of the view's hidden
// headers (a row or a column of -1: the section stands for the model's row
// or column beside it).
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
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::Role role() const override {
        if (row_ <= 0) return QAccessible::ColumnHeader;
        if (column_ <= 0) return QAccessible::RowHeader;
        return QAccessible::Cell;
    }

    QString text(QAccessible::Text kind) const override {
        if (grid_.isNull() || kind != QAccessible::Name) {
            return {};
        }
        // A hidden header's section says what the model's header beside it says.
        const int row = std::max(row_, 0);
        const int column = std::max(column_, 0);
        const QString shown = grid_->model()->index(row, column).data().toString();
        const TDatePopup* popup = popupOf(grid_);
        if (popup == nullptr) {
            return shown;
        }
        if (row == 0 && column == 0) {
            return QStringLiteral("Неделя");  // the corner heads the week numbers
        }
        if (row == 0) {
            // Columns after the week numbers' run from the first day of the week.
            const int weekday = (popup->firstDayOfWeek() - 1 + column - 1) % 7 + 1;
            return popup->locale().dayName(weekday, QLocale::LongFormat);
        }
        if (column == 0) {
            return QStringLiteral("неделя ") + shown;
        }
        return popup->dateWords(dateAt(grid_, row, column));
    }

    QRect rect() const override {
        if (grid_.isNull() || row_ < 0 || column_ < 0) return {};
        const QRect cell = grid_->visualRect(grid_->model()->index(row_, column_));
        return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (grid_.isNull()) return state;
        if (row_ < 0 || column_ < 0) {
            state.invisible = true;
            return state;
        }
        if (role() != QAccessible::Cell) {
            return state;
        }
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
        return !grid_.isNull() && row_ >= 0 && column_ >= 0 &&
               grid_->selectionModel()->isSelected(grid_->model()->index(row_, column_));
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return header(0, column_);
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return header(row_, 0); }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // The model's header cell at (row, column), for a day.
    QList<QAccessibleInterface*> header(int row, int column) const {
        QAccessibleInterface* table = parent();
        if (role() != QAccessible::Cell || table == nullptr || table->tableInterface() == nullptr) {
            return {};
        }
        return {table->tableInterface()->cellAt(row, column)};
    }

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

    // The hidden headers' row of slots, then each model row after its hidden
    // row header's slot.
    int childCount() const override { return (rowCount() + 1) * (columnCount() + 1); }
    QAccessibleInterface* child(int index) const override {
        const int perRow = columnCount() + 1;
        return index >= 0 && index < childCount() ? slot(index / perRow - 1, index % perRow - 1)
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        auto* cell = child != nullptr
                         ? const_cast<QAccessibleInterface*>(child)->tableCellInterface()
                         : nullptr;
        return cell != nullptr && cell->table() == this ? indexOf(cell->rowIndex(), cell->columnIndex())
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

    // QAccessibleTableInterface: the model's cells.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) {
            return nullptr;
        }
        return slot(row, column);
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

    // The child number of the model's (row, column); -1 for a hidden
    // header's section.
    int indexOf(int row, int column) const { return (row + 1) * (columnCount() + 1) + column + 1; }

    QAccessibleInterface* slot(int row, int column) const {
        const int key = indexOf(row, column);
        auto found = cells_.constFind(key);
        if (found == cells_.constEnd()) {
            found = cells_.insert(key, QAccessible::registerAccessibleInterface(
                                           new DayCell(grid(), row, column)));
        }
        return QAccessible::accessibleInterface(*found);
    }

    mutable QHash<int, QAccessible::Id> cells_;
};

QAccessibleInterface* dayGrid(const QString& className, QObject* object) {
    auto* grid = qobject_cast<QAbstractItemView*>(object);
    return className == u"QCalendarView" && grid != nullptr ? new DayGrid(grid) : nullptr;
}

}  // namespace

QWidget* nameCalendarDaysInWords(QWidget* parent) {
    static const bool installed = [] {
        QAccessible::installFactory(dayGrid);
        return true;
    }();
    (void)installed;
    return parent;
}
