#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/report/Document.h"
#include "platform/ui/Component.h"

namespace vorda::ui {
class GridControl;
}

// Printing a grid: its visible columns and the rows it shows (groups as their captions, the
// footer summary last) as a table over as many pages as it needs. A grid printer holds one
// report link per grid, with the page settings of that print:
//
//   object PrintGridInconsistentes: GridPrinter
//     object PrintGridInconsistentesLink1: GridReportLink
//       Component = cxGridInconsistentes
//       Orientation = poLandscape
//       PreviewMaximized = True
//     end
//   end
namespace vorda::report {

class GridPrinter;

class GridReportLink : public ui::Component {
public:
    explicit GridReportLink(ui::Component* owner) : ui::Component(owner) {}
    static const ui::ClassInfo& StaticInfo();
    const ui::ClassInfo& Info() const override { return StaticInfo(); }
    void Notification(ui::Component* component, ui::Operation operation) override;

    ui::GridControl* Grid() const { return grid_; }
    void SetGrid(ui::GridControl* grid);

    // A4 by default; margins, header and footer in millimetres (the header and the footer are
    // their distances from the paper's edge).
    double PaperWidth = 210, PaperHeight = 297;
    report::Orientation PageOrientation = report::Orientation::Portrait;
    double MarginLeft = 12.7, MarginRight = 12.7, MarginTop = 12.7, MarginBottom = 12.7;
    double HeaderDistance = 6.35, FooterDistance = 6.35;
    // Grey behind the column titles and the group rows.
    bool Shading = true;
    // Columns widened or narrowed together to fill the page's width.
    bool FitToWidth = true;
    bool PreviewMaximized = false;
    std::string ReportTitle;

    // The pages of the grid as it shows its rows now.
    Document Build() const;
    // The preview window, modal.
    void Preview() const;
    // The printer: a PDF in the print folder; returns the file.
    std::filesystem::path Print() const;
    void ExportToPdf(const std::filesystem::path& file) const;

    GridPrinter* Printer() const { return printer_; }

private:
    friend class GridPrinter;
    ui::GridControl* grid_ = nullptr;
    GridPrinter* printer_ = nullptr;
};

class GridPrinter : public ui::Component {
public:
    explicit GridPrinter(ui::Component* owner) : ui::Component(owner) {}
    static const ui::ClassInfo& StaticInfo();
    const ui::ClassInfo& Info() const override { return StaticInfo(); }
    void InsertChildObject(ui::Component* child) override;
    void Notification(ui::Component* component, ui::Operation operation) override;

    const std::vector<GridReportLink*>& Links() const { return links_; }
    // The link printed when none is named: the first.
    GridReportLink* CurrentLink() const { return links_.empty() ? nullptr : links_.front(); }
    void Add(GridReportLink* link);
    // Preview (modal) / print of a link (the current one when null).
    void Preview(GridReportLink* link = nullptr) const;
    std::filesystem::path Print(GridReportLink* link = nullptr) const;

private:
    const GridReportLink& LinkOrCurrent(GridReportLink* link) const;
    std::vector<GridReportLink*> links_;
};

}  // namespace vorda::report
