#include "host/gui/GridBindings.h"

#include <algorithm>

#include <QAbstractTableModel>
#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "host/gui/FormWindow.h"
#include "host/gui/QtConvert.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/VerticalGrid.h"

namespace vorda::gui {
namespace {

// Reading the model from a paint must never throw into Qt.
template <class F>
QVariant Safely(F&& read)
{
    try {
        return read();
    } catch (...) {
        return {};
    }
}

// ---- The table model that a binding fills from its grid.

// The rows and columns a table shows, read from the grid by the binding: the grid's cell texts,
// titles, check marks and colours are asked for through the callbacks.
class GridTable final : public QAbstractTableModel {
public:
    struct Source {
        std::function<QVariant(int row, int column, int role)> data;
        std::function<QString(int column)> title;
        std::function<Qt::ItemFlags(int row, int column)> flags;
        std::function<void(int row, int column, const QString& text)> edit;
        std::function<bool(int row)> current;  // the row of the dataset's current record
    };

    explicit GridTable(Source source) : source_(std::move(source)) {}

    // The grid's rows and columns, taken as new: the view forgets what it showed.
    void Reset(int rows, std::vector<std::string> columnIds)
    {
        beginResetModel();
        rows_ = rows;
        columns_ = std::move(columnIds);
        endResetModel();
    }
    // The same rows show other values: one change over all of them (the view repaints what it
    // shows, whatever the count).
    void ContentChanged()
    {
        if (rows_ > 0 && !columns_.empty())
            emit dataChanged(index(0, 0), index(rows_ - 1, static_cast<int>(columns_.size()) - 1));
        if (!columns_.empty()) emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(columns_.size()) - 1);
    }
    // The row mark of the vertical header moved from one row to another.
    void CurrentMoved(int from, int to)
    {
        for (int row : {from, to})
            if (row >= 0 && row < rows_) emit headerDataChanged(Qt::Vertical, row, row);
    }
    int Rows() const { return rows_; }
    const std::vector<std::string>& ColumnIds() const { return columns_; }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid()) return {};
        return Safely([&] { return source_.data(index.row(), index.column(), role); });
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole) return {};
        // The indicator column: a mark on the current record's row.
        if (orientation == Qt::Vertical)
            return source_.current && source_.current(section) ? QStringLiteral("▶") : QString();
        return Safely([&] { return QVariant(source_.title(section)); });
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid()) return Qt::NoItemFlags;
        return source_.flags(index.row(), index.column());
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || !index.isValid()) return false;
        source_.edit(index.row(), index.column(), value.toString());
        return true;
    }

private:
    Source source_;
    int rows_ = 0;
    std::vector<std::string> columns_;
};

// The footer under a table: one label under each column that has a summary, right-aligned under
// the column's numbers and as wide as its text, so that no digit is cut: a total wider than its
// column reaches into its neighbour's footer, leftwards as the numbers grow.
class FooterBar final : public QWidget {
public:
    explicit FooterBar(QTableView& view) : view_(view)
    {
        setFixedHeight(fontMetrics().height() + 8);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Button);
        QObject::connect(view.horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Place(); });
        QObject::connect(view.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Place(); });
    }
    // One summary per shown column (empty under a column without one), named after the column.
    struct Total {
        QString name;
        QString text;
    };
    void SetTotals(const std::vector<Total>& totals)
    {
        while (labels_.size() > totals.size()) {
            delete labels_.back();
            labels_.pop_back();
        }
        while (labels_.size() < totals.size()) {
            auto* label = new QLabel(this);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setForegroundRole(QPalette::ButtonText);
            labels_.push_back(label);
        }
        for (std::size_t i = 0; i < totals.size(); ++i) {
            labels_[i]->setObjectName(QStringLiteral("footer_") + totals[i].name);
            if (labels_[i]->text() != totals[i].text) labels_[i]->setText(totals[i].text);
        }
        Place();
    }

protected:
    void resizeEvent(QResizeEvent*) override { Place(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(rect().topLeft(), rect().topRight());
    }

private:
    void Place()
    {
        const QHeaderView& header = *view_.horizontalHeader();
        const int offset = view_.viewport()->x();
        for (std::size_t i = 0; i < labels_.size(); ++i) {
            QLabel& label = *labels_[i];
            const int section = static_cast<int>(i);
            if (section >= header.count() || header.isSectionHidden(section) || label.text().isEmpty()) {
                label.hide();
                continue;
            }
            const int right = offset + header.sectionViewportPosition(section) + header.sectionSize(section) - 3;
            const int width = std::max(header.sectionSize(section) - 6, label.sizeHint().width());
            label.setGeometry(std::max(0, right - width), 0, width, height());
            label.show();
        }
    }

    QTableView& view_;
    std::vector<QLabel*> labels_;
};

// The wheel over a grid is the grid's: it scrolls the grid, and when the grid is at its end (or
// has nothing to scroll) nothing else, never the sheet that holds it.
void KeepWheel(QWidget& grid)
{
    grid.setAttribute(Qt::WA_NoMousePropagation);
}

// A table view that tells whether a cell editor is open.
class GridView final : public QTableView {
public:
    using QTableView::QTableView;
    bool Editing() const { return state() == QAbstractItemView::EditingState; }
    // The cell's editor opened by a typed key, which it then takes, as any key opens it on the
    // desktop's grids: what is typed replaces the cell's text.
    bool EditByTyping(const QModelIndex& index, QKeyEvent& key)
    {
        setEditTriggers(QAbstractItemView::AnyKeyPressed);
        const bool opened = edit(index, QAbstractItemView::AnyKeyPressed, &key);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        return opened;
    }
};

// A table view with an optional footer below it, as one widget.
struct TableWidgets {
    QWidget* box;
    GridView* view;
    FooterBar* footer;
};

TableWidgets MakeTable(GridTable* table)
{
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* view = new GridView(box);
    table->setParent(view);
    view->setModel(table);
    view->setFocusPolicy(Qt::ClickFocus);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setSectionsClickable(true);
    view->horizontalHeader()->setHighlightSections(false);
    box->setFocusProxy(view);
    KeepWheel(*box);
    auto* footer = new FooterBar(*view);
    column->addWidget(view, 1);
    column->addWidget(footer);
    return {box, view, footer};
}

// The current cell of the model onto the view.
void ShowCurrent(QTableView& view, int row, int column)
{
    QAbstractItemModel* model = view.model();
    if (row < 0 || row >= model->rowCount() || model->columnCount() == 0) {
        view.selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = model->index(row, std::clamp(column, 0, model->columnCount() - 1));
    const auto flags = view.selectionBehavior() == QAbstractItemView::SelectRows
                           ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                           : QItemSelectionModel::ClearAndSelect;
    view.selectionModel()->setCurrentIndex(index, flags);
    view.scrollTo(index);
}

// The model's column widths onto the view; columns of no width share what the others leave.
void SizeColumns(QTableView& view, const std::vector<int>& widths)
{
    QHeaderView& header = *view.horizontalHeader();
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const int section = static_cast<int>(i);
        header.setSectionResizeMode(section, widths[i] > 0 ? QHeaderView::Interactive : QHeaderView::Stretch);
        if (widths[i] > 0) header.resizeSection(section, widths[i]);
    }
    // The columns fill the grid's width: the last one takes what the others leave.
    header.setStretchLastSection(true);
}

// ---- What both grid kinds share: the table and its footer in one box, the keys an open cell
// editor keeps, and a double click that edits an editable cell or else reaches the model.

class TableBinding : public Binding {
public:
    // The table starts empty: no cell or title is asked of `source` before the binding exists.
    TableBinding(FormWindow& w, ui::Control& grid, GridTable::Source source)
        : Binding(w, grid), table_(new GridTable(std::move(source))), widgets_(MakeTable(table_)), box_(widgets_.box)
    {}
    ~TableBinding() override
    {
        if (box_ && !box_->parent()) delete box_.data();
    }
    QWidget* Widget() const override { return box_; }
    std::vector<QWidget*> InputWidgets() const override { return {box_, widgets_.view, widgets_.view->viewport()}; }
    // Keys that a cell editor lets through are the editor's business, not the grid's.
    bool LeavesKeyToQt(int) const override { return widgets_.view->Editing(); }
    // Typing on the current cell, when it is edited as text, opens its editor with what is typed
    // (a click in a cell of a row being inserted, then the keys, fill that cell).
    bool TakesKey(QKeyEvent& key) override
    {
        const QModelIndex current = widgets_.view->currentIndex();
        if (widgets_.view->Editing() || !TypedText(key) || !current.isValid() || !EditedAsText(current)) return false;
        return widgets_.view->EditByTyping(current, key);
    }
    // A change of the grid's data or of its current row reaches the table at the next turn of
    // Qt's loop (or with the window's pass after the action, when that comes first), once however
    // many rows a handler walked.
    bool Postpones(std::string_view property) override
    {
        if (property == "Data")
            contentChanged_ = true;
        else if (property != "FocusedRow")
            return false;
        if (!scheduled_) {
            scheduled_ = true;
            QTimer::singleShot(0, Guard(), [this] {
                if (!std::exchange(scheduled_, false)) return;
                FormWindow::SyncScope scope(Window());
                SyncFrom("FocusedRow");
            });
        }
        return true;
    }

protected:
    // Whether the table's values are to be read again: a change of the data postponed, or one
    // named now; a mere move of the current row or the window's pass is none.
    bool TakeContentChange(std::string_view property)
    {
        scheduled_ = false;
        const bool changed = contentChanged_ || (!property.empty() && property != "FocusedRow");
        contentChanged_ = false;
        return changed;
    }
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole ForegroundRole() const override { return QPalette::Text; }
    // Whether the cell's own editor is a text box (not a list or a button).
    virtual bool EditedAsText(const QModelIndex& index) const
    {
        return (table_->flags(index) & Qt::ItemIsEditable) != 0;
    }
    bool EditOrDoubleClick(const QModelIndex& index)
    {
        if (table_->flags(index) & Qt::ItemIsEditable) {
            widgets_.view->edit(index);
            return true;
        }
        ui::Control& grid = *Model();
        const int row = index.row();
        Act([&grid, row] { ui::input::DblClickRow(grid, row); });
        return true;
    }

    GridTable* table_;
    TableWidgets widgets_;
    QPointer<QWidget> box_;

private:
    bool contentChanged_ = false;
    bool scheduled_ = false;
};

// ---- DBGrid

class DBGridBinding final : public TableBinding {
public:
    DBGridBinding(FormWindow& w, ui::DBGrid& grid)
        : TableBinding(
              w, grid,
              {[this](int r, int c, int role) { return Data(r, c, role); }, [this](int c) { return Title(c); },
               [this](int, int c) { return Flags(c); }, [this](int r, int c, const QString& t) { Edit(r, c, t); },
               [this](int r) { return Grid() && Grid()->CurrentRow() == r; }})
    {
        widgets_.footer->hide();
        QObject::connect(widgets_.view->horizontalHeader(), &QHeaderView::sectionClicked, Guard(),
                         [this](int section) { TitleClicked(section); });
    }
    bool MousePress(QWidget* widget, QPoint pos) override
    {
        if (widget != widgets_.view->viewport()) return false;
        const QModelIndex index = widgets_.view->indexAt(pos);
        if (!index.isValid() || !Grid()) return true;
        ui::DBGrid& grid = *Grid();
        const int row = index.row(), column = ModelColumn(index.column());
        Act([&grid, row, column] { FocusThenDeliver(grid, [&grid, row, column] { grid.ClickCell(row, column); }); });
        return true;
    }
    bool MouseDoubleClick(QWidget* widget, QPoint pos) override
    {
        if (widget != widgets_.view->viewport()) return false;
        const QModelIndex index = widgets_.view->indexAt(pos);
        return !index.isValid() || !Grid() || EditOrDoubleClick(index);
    }

protected:
    void Sync(std::string_view property) override
    {
        ui::DBGrid& grid = *Grid();
        QTableView& view = *widgets_.view;
        if (widgets_.view->Editing()) return;  // the editor keeps what is typed
        const bool contentChanged = TakeContentChange(property);
        const ui::OptionSet& options = grid.Options();
        std::vector<std::string> ids;
        visible_.clear();
        for (ui::DBGridColumn* c : grid.Columns())
            if (c->Visible()) {
                visible_.push_back(c->Index());
                ids.push_back(c->Name() + "|" + c->FieldName());
            }
        const bool newColumns = ids != table_->ColumnIds();
        const int rows = grid.RowCount();
        if (newColumns || rows != table_->Rows())
            table_->Reset(rows, ids);
        else if (contentChanged)
            table_->ContentChanged();
        else
            view.viewport()->update();
        if (newColumns) SizeGridColumns(grid);
        view.horizontalHeader()->setVisible(options.Has("dgTitles"));
        view.verticalHeader()->setVisible(options.Has("dgIndicator"));
        view.verticalHeader()->setMinimumWidth(14);
        const int current = grid.CurrentRow();
        table_->CurrentMoved(std::exchange(markedRow_, current), current);
        view.setShowGrid(options.Has("dgColLines") || options.Has("dgRowLines"));
        view.setSelectionBehavior(options.Has("dgRowSelect") ? QAbstractItemView::SelectRows
                                                             : QAbstractItemView::SelectItems);
        const auto selected = std::find(visible_.begin(), visible_.end(), grid.SelectedIndex());
        ShowCurrent(view, current, static_cast<int>(selected - visible_.begin()));
    }

private:
    ui::DBGrid* Grid() const { return static_cast<ui::DBGrid*>(Model()); }
    void SizeGridColumns(ui::DBGrid& grid)
    {
        QTableView& view = *widgets_.view;
        std::vector<int> widths;
        for (int index : visible_) widths.push_back(grid.Column(index)->Width());
        SizeColumns(view, widths);
        // The grid's own columns (one per field, no name) take their contents' width, as the
        // host sizes them by the field's display width.
        for (std::size_t i = 0; i < visible_.size(); ++i)
            if (grid.Column(visible_[i])->Name().empty()) {
                view.resizeColumnToContents(static_cast<int>(i));
                const int w = view.horizontalHeader()->sectionSize(static_cast<int>(i));
                view.horizontalHeader()->resizeSection(static_cast<int>(i), std::clamp(w, 40, 400));
            }
    }
    int ModelColumn(int shown) const
    {
        return shown >= 0 && shown < static_cast<int>(visible_.size()) ? visible_[static_cast<std::size_t>(shown)] : 0;
    }
    ui::DBGridColumn* ColumnAt(int shown) const { return Grid() ? Grid()->Column(ModelColumn(shown)) : nullptr; }
    QVariant Data(int row, int column, int role) const
    {
        if (!Grid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        return ToQt(Grid()->CellText(row, ModelColumn(column)));
    }
    QString Title(int column) const
    {
        ui::DBGridColumn* c = ColumnAt(column);
        return c ? ToQt(c->Title()) : QString();
    }
    Qt::ItemFlags Flags(int column) const
    {
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        ui::DBGridColumn* c = ColumnAt(column);
        const db::Field* field = c ? c->Field() : nullptr;
        if (c && field && !Grid()->ReadOnly() && !c->ReadOnly() && !field->ReadOnly) flags |= Qt::ItemIsEditable;
        return flags;
    }
    std::string Id(int column) const
    {
        ui::DBGridColumn* c = ColumnAt(column);
        if (!c) return {};
        return !c->Name().empty() ? c->Name() : !c->FieldName().empty() ? c->FieldName() : c->Title();
    }
    void Edit(int row, int column, const QString& text)
    {
        if (!Grid()) return;
        ui::DBGrid& grid = *Grid();
        Act([&grid, row, id = Id(column), t = FromQt(text)] { ui::input::EditCell(grid, row, id, t); });
    }
    void TitleClicked(int section)
    {
        if (!Grid()) return;
        ui::DBGrid& grid = *Grid();
        Act([&grid, id = Id(section)] { ui::input::ClickTitle(grid, id); });
    }

    std::vector<int> visible_;
    int markedRow_ = -1;
};

// ---- GridControl with its table view: groups, check columns, custom-drawn colours, footer.

class GridControlBinding final : public TableBinding {
public:
    GridControlBinding(FormWindow& w, ui::GridControl& grid)
        : TableBinding(w, grid,
                       {[this](int r, int c, int role) { return Data(r, c, role); },
                        [this](int c) { return Title(c); },
                        [this](int r, int c) { return Flags(r, c); },
                        [this](int r, int c, const QString& t) { Edit(r, c, t); },
                        {}})
    {
        widgets_.view->setSelectionBehavior(QAbstractItemView::SelectRows);
        widgets_.view->verticalHeader()->hide();
        QHeaderView* header = widgets_.view->horizontalHeader();
        QObject::connect(header, &QHeaderView::sectionClicked, Guard(),
                         [this](int section) { HeaderClicked(section); });
        header->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(header, &QHeaderView::customContextMenuRequested, Guard(), [this, header](QPoint pos) {
            ShowHeaderMenu(header->logicalIndexAt(pos), header->mapToGlobal(pos));
        });
    }
    bool MousePress(QWidget* widget, QPoint pos) override
    {
        if (widget != widgets_.view->viewport()) return false;
        const QModelIndex index = widgets_.view->indexAt(pos);
        ui::GridTableView* view = View();
        if (!index.isValid() || !view) return true;
        ui::GridControl& grid = *Grid();
        const int row = index.row();
        if (view->Row(row).group) {
            const bool expanded = view->Row(row).expanded;
            Act([&grid, view, row, expanded] {
                FocusThenDeliver(grid, [view, row, expanded] { view->SetExpanded(row, !expanded); });
            });
            return true;
        }
        ui::GridColumn* column = ColumnAt(index.column());
        if (column && column->CheckBox() && view->CanEdit(*column)) {
            Act([&grid, row, id = Id(*column)] { ui::input::ToggleCheck(grid, row, id); });
            return true;
        }
        const int shown = index.column();
        Act([&grid, row] { ui::input::SelectRow(grid, row); });
        // The cell clicked is the one that typing then edits (the rows the click showed again
        // included).
        if (Binding::Model() && row < table_->Rows())
            widgets_.view->selectionModel()->setCurrentIndex(table_->index(row, shown), QItemSelectionModel::NoUpdate);
        return true;
    }
    bool MouseDoubleClick(QWidget* widget, QPoint pos) override
    {
        if (widget != widgets_.view->viewport()) return false;
        const QModelIndex index = widgets_.view->indexAt(pos);
        ui::GridTableView* view = View();
        if (!index.isValid() || !view || view->Row(index.row()).group) return true;
        ui::GridColumn* column = ColumnAt(index.column());
        if (column && column->CheckBox()) return true;
        if (column && view->CanEdit(*column) && column->Editor() != ui::CellEditor::Text)
            return EditorAction(index.row(), *column, widget->mapToGlobal(pos));
        return EditOrDoubleClick(index);
    }

protected:
    void Sync(std::string_view property) override
    {
        ui::GridTableView* view = View();
        QTableView& qview = *widgets_.view;
        if (widgets_.view->Editing()) return;  // the editor keeps what is typed
        const bool contentChanged = TakeContentChange(property);
        if (!view) {
            columns_.clear();
            if (table_->Rows() > 0 || !table_->ColumnIds().empty()) table_->Reset(0, {});
            widgets_.footer->SetTotals({});
            return;
        }
        columns_ = view->VisibleColumns();
        std::vector<std::string> ids;
        for (ui::GridColumn* c : columns_) ids.push_back(c->Name() + "|" + c->FieldName());
        const bool newColumns = ids != table_->ColumnIds();
        const int rows = view->DisplayRowCount();
        // Rows built anew (sorted, filtered, grouped, read again) are new rows to the view.
        const bool rebuilt = std::exchange(builds_, view->Builds()) != view->Builds();
        const bool reset = newColumns || rebuilt || rows != table_->Rows();
        if (reset) {
            table_->Reset(rows, ids);
            if (newColumns) {
                std::vector<int> widths;
                for (const ui::GridColumn* c : columns_) widths.push_back(c->Width());
                SizeColumns(qview, widths);
            }
            SpanGroups(*view, rows);
        } else if (contentChanged) {
            table_->ContentChanged();
        } else {
            qview.viewport()->update();  // colours that follow the current row
        }
        SyncSortIndicator();
        widgets_.footer->setVisible(view->Footer());
        if (view->Footer() && (reset || contentChanged || !totalsShown_)) ShowTotals(*view);
        ShowCurrent(qview, view->FocusedRow(), qview.currentIndex().column());
    }

    bool EditedAsText(const QModelIndex& index) const override
    {
        ui::GridColumn* column = ColumnAt(index.column());
        return column && column->Editor() == ui::CellEditor::Text && TableBinding::EditedAsText(index);
    }

private:
    ui::GridControl* Grid() const { return static_cast<ui::GridControl*>(Model()); }
    ui::GridTableView* View() const { return Grid() ? Grid()->ActiveView() : nullptr; }
    ui::GridColumn* ColumnAt(int shown) const
    {
        return shown >= 0 && shown < static_cast<int>(columns_.size()) ? columns_[static_cast<std::size_t>(shown)]
                                                                       : nullptr;
    }
    static std::string Id(const ui::GridColumn& c)
    {
        return !c.Name().empty() ? c.Name() : !c.FieldName().empty() ? c.FieldName() : c.Caption();
    }

    void SyncSortIndicator()
    {
        QHeaderView& header = *widgets_.view->horizontalHeader();
        header.setSortIndicatorShown(false);
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const ui::SortOrder order = columns_[i]->GetSortOrder();
            if (order == ui::SortOrder::None) continue;
            header.setSortIndicatorShown(true);
            header.setSortIndicator(static_cast<int>(i),
                                    order == ui::SortOrder::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        }
    }

    QVariant Data(int row, int column, int role) const
    {
        ui::GridTableView* view = View();
        ui::GridColumn* c = ColumnAt(column);
        if (!view || !c || row >= view->DisplayRowCount()) return {};
        const ui::GridTableView::DisplayRow& r = view->Row(row);
        if (r.group) return GroupData(r, column, role);
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                return c->CheckBox() ? QVariant() : QVariant(ToQt(view->CellText(row, *c)));
            case Qt::CheckStateRole:
                if (!c->CheckBox()) return {};
                return view->CellValue(row, *c).AsString() == c->ValueChecked() ? Qt::Checked : Qt::Unchecked;
            case Qt::ForegroundRole: {
                const auto color = ExplicitColor(view->DrawCell(row, *c).fontColor);
                return color ? QVariant(*color) : QVariant();
            }
            case Qt::BackgroundRole: {
                const auto color = ExplicitColor(view->DrawCell(row, *c).brushColor);
                return color ? QVariant(*color) : QVariant();
            }
            default:
                return {};
        }
    }
    static QVariant GroupData(const ui::GridTableView::DisplayRow& r, int column, int role)
    {
        if (role == Qt::DisplayRole && column == 0)
            return QString(r.level * 3, ' ') + (r.expanded ? QStringLiteral("▾ ") : QStringLiteral("▸ ")) +
                   ToQt(r.groupText);
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }
    QString Title(int column) const
    {
        ui::GridColumn* c = ColumnAt(column);
        return c ? ToQt(c->Caption()) : QString();
    }
    // The footer's summaries, computed once per change of the rows (each walks them all).
    void ShowTotals(ui::GridTableView& view)
    {
        std::vector<FooterBar::Total> totals;
        for (const ui::GridColumn* c : columns_) {
            QString text;
            try {
                text = ToQt(view.FooterText(*c));
            } catch (const std::exception&) {
                // A summary that cannot be computed (a field gone with a closed list) shows nothing.
            }
            totals.push_back({ToQt(Id(*c)), text});
        }
        widgets_.footer->SetTotals(totals);
        totalsShown_ = true;
    }
    // A group row spans the whole table; only a grouped view has any.
    void SpanGroups(ui::GridTableView& view, int rows)
    {
        QTableView& qview = *widgets_.view;
        qview.clearSpans();
        const auto& all = view.Columns();
        const bool grouped =
            std::any_of(all.begin(), all.end(), [](const ui::GridColumn* c) { return c->GroupIndex() >= 0; });
        if (!grouped || columns_.empty()) return;
        for (int r = 0; r < rows; ++r)
            if (view.Row(r).group) qview.setSpan(r, 0, 1, static_cast<int>(columns_.size()));
    }
    Qt::ItemFlags Flags(int row, int column) const
    {
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        ui::GridTableView* view = View();
        ui::GridColumn* c = ColumnAt(column);
        if (view && c && row < view->DisplayRowCount() && !view->Row(row).group && !c->CheckBox() && view->CanEdit(*c))
            flags |= Qt::ItemIsEditable;
        return flags;
    }
    void Edit(int row, int column, const QString& text)
    {
        ui::GridColumn* c = ColumnAt(column);
        if (!c || !Grid()) return;
        ui::GridControl& grid = *Grid();
        Act([&grid, row, id = Id(*c), t = FromQt(text)] { ui::input::EditCell(grid, row, id, t); });
    }
    // A button-edit cell runs its button; a look-up cell offers its list as a menu.
    bool EditorAction(int row, ui::GridColumn& column, QPoint where)
    {
        ui::GridControl& grid = *Grid();
        if (column.Editor() == ui::CellEditor::ButtonEdit) {
            Act([&grid, row, id = Id(column)] { ui::input::ClickCellButton(grid, row, id); });
            return true;
        }
        QMenu menu;
        for (const std::string& choice : column.ListTexts()) {
            QAction* action = menu.addAction(ToQt(choice));
            QObject::connect(action, &QAction::triggered, &menu, [this, &grid, row, id = Id(column), choice] {
                Act([&grid, row, id, choice] { ui::input::ChooseCell(grid, row, id, choice); });
            });
        }
        menu.exec(where);
        return true;
    }
    void HeaderClicked(int section)
    {
        ui::GridColumn* c = ColumnAt(section);
        if (!c || !Grid()) return;
        ui::GridControl& grid = *Grid();
        Act([&grid, id = Id(*c)] { ui::input::ClickTitle(grid, id); });
    }

    // The header's menu: the column's filter (all rows, or the rows of one of its values, the
    // one in force checked) and, on a grouped view, opening every group.
    void ShowHeaderMenu(int section, QPoint where)
    {
        ui::GridColumn* c = ColumnAt(section);
        ui::GridTableView* view = View();
        if (!c || !view || !Grid()) return;
        ui::GridControl& grid = *Grid();
        QMenu menu;
        menu.setObjectName(QStringLiteral("filter_") + ToQt(Id(*c)));
        if (c->Filtering()) {
            QAction* all = menu.addAction(QStringLiteral("(Todos)"));
            all->setObjectName(QStringLiteral("filter_all"));
            QObject::connect(all, &QAction::triggered, all,
                             [this, &grid, id = Id(*c)] { Act([&grid, id] { ui::input::ClearFilter(grid, id); }); });
            menu.addSeparator();
            for (const auto& choice : view->FilterChoices(*c)) {
                QAction* pick = menu.addAction(choice.text.empty() ? QStringLiteral("(Vazios)") : ToQt(choice.text));
                pick->setCheckable(true);
                pick->setChecked(c->HasFilter() && c->Accepts(choice.value));
                QObject::connect(pick, &QAction::triggered, pick,
                                 [this, &grid, id = Id(*c), value = choice.value.AsString()] {
                                     Act([&grid, id, value] { ui::input::FilterColumn(grid, id, {value}); });
                                 });
            }
        }
        const auto& viewColumns = view->Columns();
        if (std::any_of(viewColumns.begin(), viewColumns.end(),
                        [](const ui::GridColumn* g) { return g->GroupIndex() >= 0; })) {
            QAction* expand = menu.addAction(QStringLiteral("Expandir todos os grupos"));
            expand->setObjectName(QStringLiteral("expand_all"));
            QObject::connect(expand, &QAction::triggered, expand,
                             [this, &grid] { Act([&grid] { ui::input::ExpandAll(grid); }); });
        }
        if (!menu.isEmpty()) menu.exec(where);
    }

    std::vector<ui::GridColumn*> columns_;
    int builds_ = -1;
    bool totalsShown_ = false;
};

// ---- DBVerticalGrid: a tree of its rows, the caption beside the value.

constexpr int kRowRole = Qt::UserRole + 1;

class VerticalGridBinding final : public Binding {
public:
    VerticalGridBinding(FormWindow& w, ui::DBVerticalGrid& grid) : Binding(w, grid), tree_(new QTreeWidget)
    {
        tree_->setColumnCount(2);
        tree_->setHeaderHidden(true);
        tree_->setFocusPolicy(Qt::ClickFocus);
        tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        KeepWheel(*tree_);
        QObject::connect(tree_, &QTreeWidget::itemExpanded, Guard(), [this](QTreeWidgetItem* i) { Expand(i, true); });
        QObject::connect(tree_, &QTreeWidget::itemCollapsed, Guard(), [this](QTreeWidgetItem* i) { Expand(i, false); });
        QObject::connect(tree_, &QTreeWidget::itemChanged, Guard(),
                         [this](QTreeWidgetItem* i, int column) { Edited(i, column); });
    }
    ~VerticalGridBinding() override
    {
        if (tree_ && !tree_->parent()) delete tree_.data();
    }
    QWidget* Widget() const override { return tree_; }
    std::vector<QWidget*> InputWidgets() const override { return {tree_, tree_->viewport()}; }
    // A click on a row focuses it; on its value it opens the row's editor there, as a double
    // click anywhere on the row does.
    bool MousePress(QWidget* widget, QPoint pos) override
    {
        ui::VerticalGridRow* row = RowAt(widget, pos);
        if (!row || !Grid()) return false;
        ui::DBVerticalGrid& grid = *Grid();
        Act([&grid, row] { FocusThenDeliver(grid, [&grid, row] { grid.SetFocusedRow(row); }); });
        if (tree_->columnAt(pos.x()) == 1 && !row->Category())
            QTimer::singleShot(0, tree_, [this, row] {
                if (Known(row) && Grid() && Grid()->FocusedRow() == row) OpenEditor(*row);
            });
        return false;  // the tree still expands and collapses on its own arrows
    }
    bool MouseDoubleClick(QWidget* widget, QPoint pos) override
    {
        ui::VerticalGridRow* row = RowAt(widget, pos);
        if (row && !row->Category()) OpenEditor(*row);
        return row != nullptr;
    }

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole ForegroundRole() const override { return QPalette::Text; }
    void Sync(std::string_view) override
    {
        std::vector<const ui::VerticalGridRow*> shape;
        for (ui::VerticalGridRow* row : Grid()->AllRows())
            if (row->Visible()) shape.push_back(row);
        if (shape != shape_) {
            shape_ = shape;
            tree_->clear();
            items_.clear();
            for (ui::VerticalGridRow* row : Grid()->Rows()) AddRow(*row, nullptr);
        }
        for (auto& [row, item] : items_) {
            item->setExpanded(row->Expanded());
            item->setText(1, row->Category() ? QString() : ToQt(row->DisplayText()));
            // A row's button is its double-click: what the button reads is told as the cell's hint.
            const std::string& hint = row->ButtonHint().empty() ? row->ButtonCaption() : row->ButtonHint();
            if (!hint.empty()) item->setToolTip(1, ToQt(hint));
            item->setForeground(
                1, QApplication::palette().color(row->CanEdit() ? QPalette::Text : QPalette::PlaceholderText));
            item->setSelected(row == Grid()->FocusedRow());
        }
        tree_->resizeColumnToContents(0);
        tree_->setColumnWidth(0, std::max(tree_->columnWidth(0) + 16, 120));
    }

private:
    ui::DBVerticalGrid* Grid() const { return static_cast<ui::DBVerticalGrid*>(Model()); }
    // The row's own editor: a check box toggles, a choice row drops its list under its value, a
    // button row runs its first button, any other row is edited in its value's cell.
    void OpenEditor(ui::VerticalGridRow& row)
    {
        if (!row.CanEdit()) return;
        switch (row.Editor()) {
            case ui::RowEditor::CheckBox:
                Act([&row] { ui::input::ToggleRow(row); });
                break;
            case ui::RowEditor::ComboBox:
            case ui::RowEditor::RadioGroup:
            case ui::RowEditor::LookupComboBox:
                Choose(row, UnderValue(row));
                break;
            case ui::RowEditor::ButtonEdit:
                if (row.ButtonCount() > 0 && row.ButtonEnabled(0)) {
                    Act([&row] { ui::input::ClickRowButton(row, 0); });
                    break;
                }
                [[fallthrough]];
            case ui::RowEditor::Text:
            case ui::RowEditor::SpinEdit:
            case ui::RowEditor::DateEdit:
            case ui::RowEditor::TimeEdit:
            case ui::RowEditor::CurrencyEdit:
                EditInPlace(row);
                break;
        }
    }
    bool Known(const ui::VerticalGridRow* row) const
    {
        return std::any_of(items_.begin(), items_.end(), [row](const auto& known) { return known.first == row; });
    }
    QTreeWidgetItem* ItemOf(const ui::VerticalGridRow& row) const
    {
        for (const auto& [known, item] : items_)
            if (known == &row) return item;
        return nullptr;
    }
    // The screen point under the row's value cell, where its list drops down.
    QPoint UnderValue(const ui::VerticalGridRow& row) const
    {
        QTreeWidgetItem* item = ItemOf(row);
        if (!item) return QCursor::pos();
        const QRect cell = tree_->visualItemRect(item);
        return tree_->viewport()->mapToGlobal(QPoint(tree_->columnViewportPosition(1), cell.bottom() + 1));
    }
    void AddRow(ui::VerticalGridRow& row, QTreeWidgetItem* parent)
    {
        if (!row.Visible()) return;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
        item->setText(0, ToQt(row.Caption()));
        item->setData(0, kRowRole, QVariant::fromValue(static_cast<void*>(&row)));
        if (row.Category()) {
            QFont bold = item->font(0);
            bold.setBold(true);
            item->setFont(0, bold);
            item->setFirstColumnSpanned(true);
        }
        items_.emplace_back(&row, item);
        for (ui::VerticalGridRow* child : row.Rows()) AddRow(*child, item);
    }
    ui::VerticalGridRow* RowOf(QTreeWidgetItem* item) const
    {
        if (!item || !Grid()) return nullptr;
        auto* row = static_cast<ui::VerticalGridRow*>(item->data(0, kRowRole).value<void*>());
        for (const auto& [known, i] : items_)
            if (known == row) return row;
        return nullptr;
    }
    ui::VerticalGridRow* RowAt(QWidget* widget, QPoint pos) const
    {
        return widget == tree_->viewport() ? RowOf(tree_->itemAt(pos)) : nullptr;
    }
    void Expand(QTreeWidgetItem* item, bool expanded)
    {
        ui::VerticalGridRow* row = RowOf(item);
        if (Syncing() || !row || row->Expanded() == expanded) return;
        ui::DBVerticalGrid& grid = *Grid();
        Act([&grid, row, expanded] { FocusThenDeliver(grid, [row, expanded] { row->SetExpanded(expanded); }); });
    }
    void EditInPlace(ui::VerticalGridRow& row)
    {
        QTreeWidgetItem* item = ItemOf(row);
        if (!item) return;
        FormWindow::SyncScope scope(Window());
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setText(1, row.Field() ? ToQt(row.DisplayText()) : item->text(1));
        tree_->editItem(item, 1);
    }
    void Edited(QTreeWidgetItem* item, int column)
    {
        ui::VerticalGridRow* row = RowOf(item);
        if (Syncing() || column != 1 || !row) return;
        Act([row, text = FromQt(item->text(1))] { ui::input::EditRow(*row, text); });
    }
    // A combo or look-up row: its choices as a menu.
    void Choose(ui::VerticalGridRow& row, QPoint where)
    {
        QMenu menu;
        for (const std::string& choice : Choices(row)) {
            QAction* action = menu.addAction(ToQt(choice));
            QObject::connect(action, &QAction::triggered, &menu,
                             [this, &row, choice] { Act([&row, choice] { ui::input::ChooseRow(row, choice); }); });
        }
        menu.exec(where);
    }
    static std::vector<std::string> Choices(ui::VerticalGridRow& row)
    {
        std::vector<std::string> out;
        if (row.Editor() == ui::RowEditor::ComboBox || row.Editor() == ui::RowEditor::RadioGroup) {
            for (const std::string& line : row.Items()) out.push_back(line.substr(0, line.find('=')));
            return out;
        }
        db::DataSet* list = row.ListSource() ? row.ListSource()->GetDataSet() : nullptr;
        if (!list || !list->Active()) return out;
        const db::DataSet::Bookmark here = list->GetBookmark();
        list->DisableControls();
        for (list->First(); !list->Eof(); list->Next()) out.push_back(list->FieldByName(row.ListField()).AsString());
        if (list->BookmarkValid(here)) list->GotoBookmark(here);
        list->EnableControls();
        return out;
    }

    QPointer<QTreeWidget> tree_;
    std::vector<const ui::VerticalGridRow*> shape_;
    std::vector<std::pair<ui::VerticalGridRow*, QTreeWidgetItem*>> items_;
};

}  // namespace

std::unique_ptr<Binding> BindDBGrid(FormWindow& window, ui::DBGrid& grid)
{
    return std::make_unique<DBGridBinding>(window, grid);
}

std::unique_ptr<Binding> BindGridControl(FormWindow& window, ui::GridControl& grid)
{
    return std::make_unique<GridControlBinding>(window, grid);
}

std::unique_ptr<Binding> BindVerticalGrid(FormWindow& window, ui::DBVerticalGrid& grid)
{
    return std::make_unique<VerticalGridBinding>(window, grid);
}

}  // namespace vorda::gui
