/*
 * Prints a grid by turning it into a report. A link's Build makes a temporary sheet, which copies
 * the rows the view shows into an in-memory table, creates bands and items to match the columns,
 * and hands the report to LayOut; the resulting pages go to the preview, the printer or a PDF.
 * Sizes here are millimetres, and the layout converts them to points. The printer component keeps
 * a list of links and passes each request to the one named or else to the first, while free
 * notifications keep the pointers between components current.
 */
#include "platform/report/GridPrint.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "platform/db/datasets/MemTable.h"
#include "platform/report/EnumNames.h"
#include "platform/report/Pdf.h"
#include "platform/report/Preview.h"
#include "platform/report/Printing.h"
#include "platform/ui/ClassBuilder.h"
#include "platform/ui/Grids.h"

namespace vorda::report {

namespace {

// Screen pixels taken as 96 to the inch: a column of 100 pixels prints 26.46 mm wide when columns
// are not fitted to the page.
constexpr double kMmPerScreenPixel = 25.4 / 96.0;
constexpr double kRowHeight = 5, kTitleRowHeight = 6;
constexpr double kCellPadding = 0.8;
constexpr ui::Color kShade = ui::Color::Rgb(0xD9, 0xD9, 0xD9);

// The initializer registers both classes during static initialization, so that forms can name
// them.
const bool kGridPrintClassesRegistered = [] {
    ui::RegisterClass(GridPrinter::StaticInfo());
    ui::RegisterClass(GridReportLink::StaticInfo());
    return true;
}();

// A column of the print: where it stands on the page and how its values align.
struct PrintedColumn {
    // Points into the grid's view and is not owned.
    ui::GridColumn* column;
    // In millimetres; left counts from the left edge of the body, not of the paper, as the layout
    // adds the margin.
    double left, width;
    ui::Alignment alignment;
};

// The grid's rows as a report: its shown rows copied into an in-memory table (one text per
// visible column, the group caption, the kind of row), printed by a report of a page header
// (the title), the column titles, one detail band per row and the footer summary.
class GridSheet {
public:
    // Keeps references to the link and the view, so both must outlive the sheet.
    GridSheet(const GridReportLink& link, ui::GridTableView& view);
    Document Build() { return LayOut(*report_); }

private:
    void PlaceColumns();
    void FillRows();
    void AddPageHeader();
    void AddColumnTitles();
    void AddDetail();
    void AddSummary();
    void AddPageFooter();
    ReportBand& NewBand(BandType type, double height);
    template <class T>
    T& NewItem(ReportBand& band, double left, double top, double width, double height);
    double BodyWidth() const;
    // Names fields by position ("C0", "C1"), so two columns bound to the same field, or to none,
    // still get a field each.
    static std::string FieldOf(std::size_t column) { return "C" + std::to_string(column); }

    const GridReportLink& link_;
    ui::GridTableView& view_;
    ui::Owned<Report> report_;
    db::MemTable rows_;
    std::vector<PrintedColumn> columns_;
};

GridSheet::GridSheet(const GridReportLink& link, ui::GridTableView& view)
    : link_(link), view_(view), report_(ui::Create<Report>(nullptr))
{
    // The order of the steps matters: BodyWidth needs paper, orientation and margins, PlaceColumns
    // needs BodyWidth, and the rows and bands are made from columns_.
    Report& r = *report_;
    r.SetPaperWidth(link.PaperWidth);
    r.SetPaperHeight(link.PaperHeight);
    r.SetOrientation(link.PageOrientation);
    // The link's name stands in for an empty title in the document's title; the page header prints
    // ReportTitle as it is.
    r.SetTitle(link.ReportTitle.empty() ? link.Name() : link.ReportTitle);
    r.MarginLeft = link.MarginLeft;
    r.MarginRight = link.MarginRight;
    // The page header and footer stand between the paper's edge and the body's margins.
    r.MarginTop = std::min(link.HeaderDistance, link.MarginTop);
    // The smaller value wins, so a header or footer distance larger than its margin has no effect.
    // With the defaults the report's margins become 6.35 instead of 12.7, and the header and
    // footer bands fill the difference.
    r.MarginBottom = std::min(link.FooterDistance, link.MarginBottom);
    PlaceColumns();
    FillRows();
    AddPageHeader();
    AddColumnTitles();
    AddDetail();
    AddSummary();
    AddPageFooter();
    r.SetDataSet(&rows_);
}

double GridSheet::BodyWidth() const
{
    // The width of the page as oriented, less the side margins: 210 - 12.7 - 12.7 = 184.6 mm for
    // upright A4 with the defaults.
    return report_->PageWidth() - report_->MarginLeft - report_->MarginRight;
}

void GridSheet::PlaceColumns()
{
    const auto visible = view_.VisibleColumns();
    // Each column counts for at least one pixel, here and in the loop below alike; the two must
    // agree or the fitted columns would not add up to the body's width.
    const double pixels = std::accumulate(visible.begin(), visible.end(), 0.0,
                                          [](double sum, ui::GridColumn* c) { return sum + std::max(1, c->Width()); });
    // Fitting keeps the proportions: columns of 100 and 300 pixels on a body of 184.6 mm give a
    // scale of 0.4615 and widths of 46.15 and 138.45 mm. With no visible column the sum is 0 and
    // the division is avoided.
    const double scale = link_.FitToWidth && pixels > 0 ? BodyWidth() / pixels : kMmPerScreenPixel;
    double left = 0;
    db::DataSet* data = view_.DataSet();
    for (ui::GridColumn* column : visible) {
        const double width = std::max(1, column->Width()) * scale;
        // The alignment follows the field's type, so numbers stand to the right. With the dataset
        // missing or closed, or the field not found, the column stays left-aligned.
        db::Field* field = data && data->Active() ? data->FindField(column->FieldName()) : nullptr;
        const bool numeric = field && db::IsNumericType(field->DataType());
        columns_.push_back({column, left, width, numeric ? ui::Alignment::Right : ui::Alignment::Left});
        left += width;
    }
}

void GridSheet::FillRows()
{
    // The definitions must precede CreateDataSet, and their order (cells, group text, group flag)
    // is the order in which the values of each record are pushed below.
    for (std::size_t c = 0; c < columns_.size(); ++c) rows_.AddFieldDef(FieldOf(c), db::FieldType::String);
    rows_.AddFieldDef("GROUP_TEXT", db::FieldType::String);
    rows_.AddFieldDef("IS_GROUP", db::FieldType::Integer);
    rows_.CreateDataSet();
    // Walks the rows as displayed, group rows among them, and takes the cells' display texts
    // rather than the stored values, so the print reads like the grid.
    for (int r = 0; r < view_.DisplayRowCount(); ++r) {
        const auto& row = view_.Row(r);
        std::vector<db::Variant> values;
        for (const PrintedColumn& c : columns_)
            values.push_back(row.group ? db::Variant() : db::Variant::String(view_.CellText(r, *c.column)));
        // Four blanks per level indent nested groups: a caption at level 2 starts after eight
        // blanks.
        values.push_back(row.group ? db::Variant::String(std::string(4 * row.level, ' ') + row.groupText)
                                   : db::Variant());
        // The detail band's handler reads this flag to choose between the caption and the cells.
        values.push_back(db::Variant::Integer(row.group ? 1 : 0));
        rows_.AppendRecord(values);
    }
}

ReportBand& GridSheet::NewBand(BandType type, double height)
{
    // The report is passed as owner and the band is also added to it; the sheet itself keeps no
    // pointer to the band.
    auto* band = new ReportBand(report_.get());
    band->SetBandType(type);
    band->SetHeight(height);
    report_->Add(band);
    return *band;
}

template <class T>
T& GridSheet::NewItem(ReportBand& band, double left, double top, double width, double height)
{
    // Positions count from the band's top and the body's left edge. The layout emits items in the
    // order the band lists them, so a background shape has to be created before the texts that lie
    // on it.
    auto* item = new T(report_.get());
    item->SetLeft(left);
    item->SetTop(top);
    item->SetWidth(width);
    item->SetHeight(height);
    // A default for body text; callers that want another size or bold set it on the returned item.
    item->Font.size = 8;
    band.Add(item);
    return *item;
}

void GridSheet::AddPageHeader()
{
    // Fills the gap between the header distance and the top margin: 12.7 - 6.35 = 6.35 mm by
    // default, so the body begins at the margin. A smaller gap is raised to the 6 mm the title
    // needs, which pushes the body down.
    const double height = std::max(link_.MarginTop - report_->MarginTop, kTitleRowHeight);
    ReportBand& band = NewBand(BandType::Header, height);
    auto& title = NewItem<ReportLabel>(band, 0, 0, BodyWidth(), kTitleRowHeight);
    title.SetCaption(link_.ReportTitle);
    title.Font.size = 10;
    title.Font.style.bold = true;
    title.SetAlignment(ui::Alignment::Center);
}

void GridSheet::AddColumnTitles()
{
    ReportBand& band = NewBand(BandType::ColumnHeader, kTitleRowHeight);
    // Created first so that the titles are drawn over the grey.
    if (link_.Shading) NewItem<ReportShape>(band, 0, 0, BodyWidth(), kTitleRowHeight).SetBrushColor(kShade);
    for (const PrintedColumn& c : columns_) {
        // Takes left, width and alignment from the same PrintedColumn as the cells, which keeps
        // each title above its values.
        auto& title =
            NewItem<ReportLabel>(band, c.left + kCellPadding, 1, c.width - 2 * kCellPadding, kTitleRowHeight - 1);
        title.SetCaption(c.column->Caption());
        title.Font.style.bold = true;
        title.SetAlignment(c.alignment);
    }
    // The box covers the whole row, so its bottom side is the rule under the titles.
    NewItem<ReportLine>(band, 0, 0, BodyWidth(), kTitleRowHeight).SetPosition(LinePosition::Bottom);
}

void GridSheet::AddDetail()
{
    // One band serves both kinds of row: it holds the group caption and all the cells on top of
    // each other, and the handler below shows one or the other for each record.
    ReportBand& band = NewBand(BandType::Detail, kRowHeight);
    auto& shade = NewItem<ReportShape>(band, 0, 0, BodyWidth(), kRowHeight);
    shade.SetBrushColor(kShade);
    auto& group = NewItem<ReportDBText>(band, kCellPadding, 1, BodyWidth() - 2 * kCellPadding, kRowHeight - 1);
    group.SetDataField("GROUP_TEXT");
    group.Font.style.bold = true;
    std::vector<ReportComponent*> cells;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const PrintedColumn& c = columns_[i];
        auto& cell = NewItem<ReportDBText>(band, c.left + kCellPadding, 1, c.width - 2 * kCellPadding, kRowHeight - 1);
        cell.SetDataField(FieldOf(i));
        cell.SetAlignment(c.alignment);
        // Together these let a long text break into lines and make its cell taller; the layout
        // then raises the band's height for that row.
        cell.SetWordWrap(true);
        cell.SetStretch(true);
        cells.push_back(&cell);
    }
    auto& line = NewItem<ReportLine>(band, 0, 0, BodyWidth(), kRowHeight);
    line.SetPosition(LinePosition::Bottom);
    line.SetWeight(0.25);
    // Keeps the rule under a row that has grown: if a cell stretches the 5 mm band to 12 mm, the
    // line moves from 5 to 12 mm.
    line.SetShiftWithParent(true);
    const bool shading = link_.Shading;
    // Runs before each row is laid out, with rows_ on that row's record. Hidden items are skipped
    // by the layout, so they do not stretch the row either. The items are captured by reference
    // because the report holds them, but the cells vector is local and must be copied. Capturing
    // this ties the handler to the sheet, which must stay in place until LayOut returns.
    band.BeforePrint = [this, &shade, &group, cells, shading](ui::Component*) {
        const bool isGroup = rows_.FieldByName("IS_GROUP").AsInteger() == 1;
        shade.SetVisible(isGroup && shading);
        group.SetVisible(isGroup);
        for (ReportComponent* cell : cells) cell->SetVisible(!isGroup);
    };
}

void GridSheet::AddSummary()
{
    // Without a grid footer, or with no column that has a summary, no band is made and so no space
    // is taken after the last row.
    if (!view_.Footer()) return;
    const bool any = std::any_of(columns_.begin(), columns_.end(), [](const PrintedColumn& c) {
        return c.column->FooterKind() != ui::SummaryKind::None;
    });
    if (!any) return;
    ReportBand& band = NewBand(BandType::Summary, kTitleRowHeight);
    NewItem<ReportLine>(band, 0, 0, BodyWidth(), kTitleRowHeight).SetWeight(0.75);
    for (const PrintedColumn& c : columns_) {
        if (c.column->FooterKind() == ui::SummaryKind::None) continue;
        auto& total =
            NewItem<ReportLabel>(band, c.left + kCellPadding, 1, c.width - 2 * kCellPadding, kTitleRowHeight - 1);
        // The text is fetched once, while the sheet is being built, so it belongs to the same
        // moment as the copied rows.
        total.SetCaption(view_.FooterText(*c.column));
        total.Font.style.bold = true;
        total.SetAlignment(c.alignment);
    }
}

void GridSheet::AddPageFooter()
{
    // The counterpart of the page header: 12.7 - 6.35 = 6.35 mm by default, and at least one row
    // high.
    const double height = std::max(link_.MarginBottom - report_->MarginBottom, kRowHeight);
    ReportBand& band = NewBand(BandType::Footer, height);
    // Puts the row at the bottom of the band, at 6.35 - 5 = 1.35 mm by default, so it ends at the
    // footer distance from the paper's edge.
    const double top = height - kRowHeight;
    auto& date = NewItem<ReportSystemVariable>(band, 0, top, BodyWidth() / 2, kRowHeight);
    date.SetVarType(SystemVariableType::PrintDateTime);
    auto& page = NewItem<ReportSystemVariable>(band, BodyWidth() / 2, top, BodyWidth() / 2, kRowHeight);
    page.SetVarType(SystemVariableType::PageNoDesc);
    page.SetAlignment(ui::Alignment::Right);
}

}  // namespace

// ---- Report link

const ui::ClassInfo& GridReportLink::StaticInfo()
{
    // Built on the first call and shared by all links afterwards.
    static const ui::ClassInfo info = [] {
        ui::ClassBuilder<GridReportLink> b("GridReportLink", &ui::Component::StaticInfo());
        // Goes through SetGrid rather than the field, so a grid assigned from a form also gets its
        // free notification.
        b.Property("Component", &GridReportLink::Grid, &GridReportLink::SetGrid);
        using Number = std::pair<const char*, double GridReportLink::*>;
        // The names with a dot are the nested names as forms write them. A further number needs a
        // row here and no code of its own.
        const Number numbers[] = {
            {"PaperWidth", &GridReportLink::PaperWidth},   {"PaperHeight", &GridReportLink::PaperHeight},
            {"Margins.Left", &GridReportLink::MarginLeft}, {"Margins.Right", &GridReportLink::MarginRight},
            {"Margins.Top", &GridReportLink::MarginTop},   {"Margins.Bottom", &GridReportLink::MarginBottom},
            {"Header", &GridReportLink::HeaderDistance},   {"Footer", &GridReportLink::FooterDistance}};
        // The lambdas outlive the loop, so they capture the member pointer by value.
        for (const auto& [name, field] : numbers)
            b.Custom(
                name,
                [field](GridReportLink& l, const ui::PropertyValue& v) {
                    l.*field = ui::PropertyTraits<double>::Parse(v);
                },
                [field](const GridReportLink& l) { return ui::PropertyTraits<double>::Show(l.*field); });
        using Flag = std::pair<const char*, bool GridReportLink::*>;
        const Flag flags[] = {{"Shading", &GridReportLink::Shading},
                              {"FitToWidth", &GridReportLink::FitToWidth},
                              {"PreviewMaximized", &GridReportLink::PreviewMaximized}};
        for (const auto& [name, field] : flags)
            b.Custom(
                name,
                [field](GridReportLink& l, const ui::PropertyValue& v) {
                    l.*field = ui::PropertyTraits<bool>::Parse(v);
                },
                [field](const GridReportLink& l) { return ui::PropertyTraits<bool>::Show(l.*field); });
        b.Custom(
            "Orientation",
            [](GridReportLink& l, const ui::PropertyValue& v) {
                // The names "poPortrait" and "poLandscape" come from the table in EnumNames.h.
                l.PageOrientation = ui::PropertyTraits<report::Orientation>::Parse(v);
            },
            [](const GridReportLink& l) { return ui::PropertyTraits<report::Orientation>::Show(l.PageOrientation); });
        b.Custom(
            "ReportTitle",
            [](GridReportLink& l, const ui::PropertyValue& v) {
                l.ReportTitle = ui::PropertyTraits<std::string>::Parse(v);
            },
            [](const GridReportLink& l) { return ui::PropertyTraits<std::string>::Show(l.ReportTitle); });
        return b.Build();
    }();
    return info;
}

void GridReportLink::SetGrid(ui::GridControl* grid)
{
    (void)kGridPrintClassesRegistered;
    // The old grid's notification is dropped before the new one is asked for, so the link listens
    // to one grid at a time. Null detaches the link.
    if (grid_) RemoveFreeNotification(grid_);
    grid_ = grid;
    if (grid_) FreeNotification(grid_);
}

void GridReportLink::Notification(ui::Component* component, ui::Operation operation)
{
    // Clears the pointer to a component that is going away; a later Build then finds no grid and
    // throws instead of following a dangling pointer.
    if (operation != ui::Operation::Remove) return;
    if (component == grid_) grid_ = nullptr;
    if (component == printer_) printer_ = nullptr;
}

Document GridReportLink::Build() const
{
    // A missing grid and a grid without an active view end in the same error.
    ui::GridTableView* view = grid_ ? grid_->ActiveView() : nullptr;
    if (!view) throw std::runtime_error("the report link '" + Name() + "' has no grid to print");
    // The temporary sheet, with its report and table, is gone once the statement ends; the pages
    // are returned by value and hold no pointer into it.
    return GridSheet(*this, *view).Build();
}

void GridReportLink::Preview() const
{
    // Like Print and ExportToPdf, builds the pages anew, so each call shows the grid as it is at
    // that time.
    ShowPreview(Build(), PreviewMaximized);
}

std::filesystem::path GridReportLink::Print() const
{
    // Uses the same fallback as the document's title, so an untitled print goes by the link's
    // name.
    return PrintDocument(Build(), ReportTitle.empty() ? Name() : ReportTitle);
}

void GridReportLink::ExportToPdf(const std::filesystem::path& file) const
{
    WritePdf(Build(), file);
}

// ---- Printer

const ui::ClassInfo& GridPrinter::StaticInfo()
{
    static const ui::ClassInfo info =
        ui::ClassBuilder<GridPrinter>("GridPrinter", &ui::Component::StaticInfo()).Build();
    return info;
}

void GridPrinter::InsertChildObject(ui::Component* child)
{
    // Takes the objects nested in the printer's form resource; anything but a report link is
    // refused by name.
    auto* link = dynamic_cast<GridReportLink*>(child);
    if (!link) throw ui::EComponentError("a grid printer holds report links, not a " + child->ClassName());
    Add(link);
}

void GridPrinter::Add(GridReportLink* link)
{
    // Adding a link twice leaves one entry. The first link added is the current one, and the
    // notification lets the printer drop a link that is freed.
    if (link->printer_ == this) return;
    links_.push_back(link);
    link->printer_ = this;
    FreeNotification(link);
}

void GridPrinter::Notification(ui::Component* component, ui::Operation operation)
{
    if (operation != ui::Operation::Remove) return;
    // Found by address: a component freed without Free is told about as its base class.
    for (GridReportLink* link : links_)
        if (static_cast<ui::Component*>(link) == component) {
            // The erase invalidates the loop's iterators, so the function has to return right
            // after it.
            std::erase(links_, link);
            link->printer_ = nullptr;
            return;
        }
}

const GridReportLink& GridPrinter::LinkOrCurrent(GridReportLink* link) const
{
    // A named link is used as given, without a check that it is in the list; null picks the first,
    // and an empty list throws.
    const GridReportLink* chosen = link ? link : CurrentLink();
    if (!chosen) throw std::runtime_error("the grid printer '" + Name() + "' has no report link");
    return *chosen;
}

void GridPrinter::Preview(GridReportLink* link) const
{
    LinkOrCurrent(link).Preview();
}

std::filesystem::path GridPrinter::Print(GridReportLink* link) const
{
    return LinkOrCurrent(link).Print();
}

}  // namespace vorda::report
