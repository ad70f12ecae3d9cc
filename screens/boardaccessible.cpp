/*
 * Presents the cell grid to screen readers as a table of cells. A factory, once installed, makes a
 * tableinterface for a cellgrid, which registers a cellinterface for each of its boardcells ×
 * boardcells cells. Cells hold no widget of their own: each asks the grid, through a guarded
 * pointer, for its name, rectangle, selection and focus, and leans on its table for window and
 * parent. tellfocus swaps the focused cell's interface, or the whole table's, for a new one before
 * sending a Focus event, so that screen readers speak it afresh.
 */
#include "boardaccessible.h"

#include "cellgrid.h"

#include "texts/playertexts.h"
#include "windowkit/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>

namespace quarnix {

namespace {

// Declared ahead because a cell keeps a pointer to its table, whose members the cell's window,
// parent and table need once both classes are complete.
class tableinterface;

// One cell of the board for screen readers, with no widget behind it; at_ counts rows and columns
// from 1, while the table indices it reports count from 0.
class cellinterface final : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    cellinterface(tableinterface* table, cellgrid* grid, cell at)
        : table_(table), grid_(grid), at_(at) {}

    // QPointer turns null once the grid is destroyed; text, rect and state then answer empty or
    // invisible instead of reaching the grid.
    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (!isValid()) {
            return {};
        }
        // No description: the news leads the name, so it is said once, and first.
        return kind == QAccessible::Name ? grid_->spokenname(at_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect local = grid_->cellrect(at_);
        // Qt wants screen rectangles, so only the local corner is mapped to global coordinates and
        // the cell's size is kept.
        return QRect(grid_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        s.selected = isSelected();
        // Focused only while the grid's cursor stands on this cell; with no cursor the empty
        // optional never equals it.
        s.focused = isValid() && grid_->cursor() == at_;
        s.invisible = !isValid() || !grid_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return isValid() && grid_->isselected(at_); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // From 1-based cells to 0-based table indices: cell (1, 1) reports row 0, column 0.
    int columnIndex() const override { return at_.column - 1; }
    int rowIndex() const override { return at_.row - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

  private:
    tableinterface* table_;
    QPointer<cellgrid> grid_;
    cell at_;
};

// The board answers as a table of rows and columns, but does not take a table's role: a screen
// reader reads the whole row of a table's cell whenever the cursor enters another row, eight
// cells where the player asked for one.
class tableinterface final : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    // Slot i holds cell (i / boardcells + 1, i % boardcells + 1): with 8 columns, slot 9 is row 2,
    // column 2. Each interface is registered so Qt knows it by id.
    explicit tableinterface(cellgrid* grid) : QAccessibleWidget(grid, QAccessible::Client) {
        for (int i = 0; i < boardcells * boardcells; ++i) {
            cells_[static_cast<std::size_t>(i)] =
                new cellinterface(this, grid, cell{i / boardcells + 1, i % boardcells + 1});
            ids_[static_cast<std::size_t>(i)] =
                QAccessible::registerAccessibleInterface(cells_[static_cast<std::size_t>(i)]);
        }
    }
    // Registered interfaces belong to Qt's registry, so they are freed by id rather than by
    // delete.
    ~tableinterface() override {
        for (const QAccessible::Id id : ids_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    cellgrid* grid() const { return static_cast<cellgrid*>(widget()); }
    cellinterface* cellof(cell at) const { return cells_[slot(at)]; }
    // Puts a new interface in the place of a cell's, so that screen readers take it for a cell
    // they have not read yet.
    cellinterface* renew(cell at) {
        // Freeing the old interface by id drops it from Qt's registry, so its slot and id are
        // refilled at once before anything reads them.
        QAccessible::deleteAccessibleInterface(ids_[slot(at)]);
        cells_[slot(at)] = new cellinterface(this, grid(), at);
        ids_[slot(at)] = QAccessible::registerAccessibleInterface(cells_[slot(at)]);
        return cells_[slot(at)];
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return texts::boardname();
        case QAccessible::Description:
            return grid()->boardnews();
        default:
            return QAccessibleWidget::text(kind);
        }
    }
    QRect rect() const override {
        // The union of the first and last cells' rectangles spans the whole board, mapped to the
        // screen like a cell's.
        const QRect cells = grid()->cellrect({1, 1}).united(grid()->cellrect({8, 8}));
        return QRect(grid()->mapToGlobal(cells.topLeft()), cells.size());
    }
    int childCount() const override { return boardcells * boardcells; }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? cells_[static_cast<std::size_t>(index)]
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (cells_[static_cast<std::size_t>(i)] == child) {
                return i;
            }
        }
        return -1;
    }
    // x and y are screen coordinates, matched against each cell's global rectangle in slot order.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (cellinterface* c : cells_) {
            if (c->rect().contains(x, y)) {
                return c;
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const std::optional<cell> at = grid()->cursor();
        return at ? cellof(*at) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Table indices from 0 become cells from 1; anything off the board gets null.
    QAccessibleInterface* cellAt(int row, int column) const override {
        return row >= 0 && row < boardcells && column >= 0 && column < boardcells
                   ? cellof(cell{row + 1, column + 1})
                   : nullptr;
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> selected;
        for (cellinterface* c : cells_) {
            if (c->isSelected()) {
                selected << c;
            }
        }
        return selected;
    }
    // Only single cells are selectable: whole rows and columns report none and refuse selection.
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return boardcells; }
    int rowCount() const override { return boardcells; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    // The constructor's mapping reversed: cell (2, 2) is slot (2 - 1) * 8 + 2 - 1 = 9 with 8
    // columns.
    static std::size_t slot(cell at) {
        return static_cast<std::size_t>((at.row - 1) * boardcells + at.column - 1);
    }

    std::array<cellinterface*, boardcells * boardcells> cells_{};
    std::array<QAccessible::Id, boardcells * boardcells> ids_{};
};

QWindow* cellinterface::window() const {
    return table_->window();
}
QAccessibleInterface* cellinterface::parent() const {
    return table_;
}
QAccessibleInterface* cellinterface::table() const {
    return table_;
}

// Qt asks each installed factory for objects lacking an interface; the class name is ignored, only
// a cellgrid gets a table, and null leaves the object to other factories.
QAccessibleInterface* gridinterfacefor(const QString&, QObject* object) {
    auto* grid = dynamic_cast<cellgrid*>(object);
    return grid != nullptr ? new tableinterface(grid) : nullptr;
}

// Qt returns its cached interface, or builds one through the factory the first time; the cast
// relies on that factory having made it.
tableinterface* tableof(cellgrid* grid) {
    return static_cast<tableinterface*>(QAccessible::queryAccessibleInterface(grid));
}

} // namespace

void installboardaccessibility() {
    QAccessible::installFactory(gridinterfacefor);
}

// Screen readers speak what gets the focus, and little else of a window that keeps the focus
// itself; and they pass over a focus given again to what has it already. So the cell under the
// cursor, or the board when there is no cursor, is given the focus as a new interface, and
// reads out its name and what is new in its description.
void tellfocus(cellgrid* grid) {
    // With no assistive client listening, no interfaces are renewed and no event is sent.
    if (!QAccessible::isActive()) {
        return;
    }
    tableinterface* table = tableof(grid);
    QAccessibleInterface* focused = nullptr;
    if (const std::optional<cell> at = grid->cursor()) {
        focused = table->renew(*at);
    } else {
        // Deleting the table's interface also frees its cells; the query below then builds a new
        // table through the factory.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(table));
        focused = tableof(grid);
    }
    QAccessibleEvent focus(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace quarnix
