/*
 * Holds the state of a paged preview: the laid-out document, the current page, the zoom and the
 * scroll position. Generate lays the report out and passes the pages to SetDocument, which goes to
 * the first page; GotoPage then resets the scroll and raises the page event before the status
 * event. Scroll limits aren't stored but computed from the page size, zoom and view size, so a
 * change of zoom has to clamp the scroll again.
 */
#include "platform/report/Viewer.h"

#include <algorithm>
#include <cmath>

#include "platform/report/EnumNames.h"
#include "platform/report/Printing.h"
#include "platform/ui/ClassBuilder.h"

namespace vorda::report {

namespace {
// Page sizes are in points, 72 to the inch, and the screen is taken as 96 pixels to the inch: 595
// points become about 793 pixels.
constexpr double kScreenPixelsPerPoint = 96.0 / 72.0;
// The view's size when no renderer has laid the window out (a maximised window on a common
// screen).
constexpr int kDefaultWidth = 1280, kDefaultHeight = 900;

const bool kViewerClassRegistered = [] {
    ui::RegisterClass(ReportViewer::StaticInfo());
    return true;
}();
}  // namespace

const ui::ClassInfo& ReportViewer::StaticInfo()
{
    static const ui::ClassInfo info =
        ui::ClassBuilder<ReportViewer>("ReportViewer", &ui::WinControl::StaticInfo())
            .Property("Report", &ReportViewer::GetReport, &ReportViewer::SetReport)
            .Property("ZoomSetting", &ReportViewer::GetZoomSetting, &ReportViewer::SetZoomSetting)
            .Property("ZoomPercentage", &ReportViewer::ZoomPercentage, &ReportViewer::SetZoomPercentage)
            .Property("DeadSpace", &ReportViewer::DeadSpace, &ReportViewer::SetDeadSpace)
            .Event("OnPageChange", &ReportViewer::OnPageChange)
            .Event("OnStatusChange", &ReportViewer::OnStatusChange)
            .Build();
    return info;
}

ReportViewer::ReportViewer(ui::Component* owner) : ui::WinControl(owner)
{
    (void)kViewerClassRegistered;
    SetTabStop(true);
}

ReportViewer::~ReportViewer() = default;

void ReportViewer::SetReport(report::Report* report)
{
    // The report isn't owned, so the viewer asks to be told when it is freed and withdraws that
    // request from the old one. The old pages stay in place until Generate or SetDocument replaces
    // them.
    if (report_) RemoveFreeNotification(report_);
    report_ = report;
    if (report_) FreeNotification(report_);
    generated_ = false;
}

void ReportViewer::Notification(ui::Component* component, ui::Operation operation)
{
    // Only the pointer is dropped; pages already made live in document_ and can still be shown and
    // printed.
    if (operation == ui::Operation::Remove && component == report_) report_ = nullptr;
    ui::WinControl::Notification(component, operation);
}

void ReportViewer::Generate()
{
    if (!report_) return;
    SetDocument(LayOut(*report_));
}

void ReportViewer::SetDocument(Document document)
{
    document_ = std::move(document);
    generated_ = true;
    // Resetting to 0 gets GotoPage(1) past its same-page test; otherwise new pages replacing a
    // document open at page 1 would raise no page event and keep the old scroll.
    page_ = 0;
    GotoPage(1);
}

void ReportViewer::GotoPage(int page)
{
    // std::clamp needs its lower bound not above the upper one, so zero pages is handled apart.
    // With 5 pages, 9 gives 5 and 0 gives 1.
    const int target = PageCount() == 0 ? 0 : std::clamp(page, 1, PageCount());
    if (target == page_) return;
    page_ = target;
    SetScroll(0, 0);
    PageShown();
}

void ReportViewer::PageShown()
{
    Changed("Page");
    if (OnPageChange) OnPageChange(this);
    StatusChanged();
}

void ReportViewer::StatusChanged()
{
    const std::string status = Status();
    if (status == status_) return;
    // Stored before the handler runs, so a nested call with the same text raises no second event.
    status_ = status;
    if (OnStatusChange) OnStatusChange(this);
}

std::string ReportViewer::Status() const
{
    if (PageCount() == 0) return {};
    return "Página " + std::to_string(page_) + " de " + std::to_string(PageCount());
}

void ReportViewer::SetZoomSetting(ZoomSetting setting)
{
    zoomSetting_ = setting;
    // Clamps the old position to the new zoom's limits. A page 842 points high in a view of 840
    // pixels scrolls up to 283 at 100%, but not at all at 50%.
    SetScroll(scrollLeft_, scrollTop_);
    Changed("Zoom");
}

void ReportViewer::SetZoomPercentage(int percentage)
{
    // Keeps the scale above zero. Since this also switches the setting, the later of a ZoomSetting
    // and a ZoomPercentage assignment decides.
    zoomPercentage_ = std::max(1, percentage);
    SetZoomSetting(ZoomSetting::Percentage);
}

int ReportViewer::ViewWidth() const
{
    // The dead space is taken off both sides: 1280 with 30 leaves 1220. The minimum of 1 keeps the
    // fitted zoom positive.
    return std::max(1, (Width() > 0 ? Width() : kDefaultWidth) - 2 * deadSpace_);
}
int ReportViewer::ViewHeight() const
{
    return std::max(1, (Height() > 0 ? Height() : kDefaultHeight) - 2 * deadSpace_);
}

double ReportViewer::PagePixelsWide() const
{
    return document_.width * kScreenPixelsPerPoint;
}
double ReportViewer::PagePixelsHigh() const
{
    return document_.height * kScreenPixelsPerPoint;
}

double ReportViewer::Zoom() const
{
    // Without pages there is no page size to divide by, so the percentage applies whatever the
    // setting.
    if (PageCount() == 0 || zoomSetting_ == ZoomSetting::Percentage) return zoomPercentage_ / 100.0;
    const double byWidth = ViewWidth() / PagePixelsWide();
    if (zoomSetting_ == ZoomSetting::PageWidth) return byWidth;
    // The smaller ratio makes both sides fit: for 595 by 842 points in 1220 by 840 pixels, the
    // width allows 1.54 and the height 0.75, so 0.75 is used.
    return std::min(byWidth, ViewHeight() / PagePixelsHigh());
}

int ReportViewer::MaxScrollTop() const
{
    // Rounded up so that a last partial pixel row can be reached; a page smaller than the view
    // gives 0.
    return std::max(0, static_cast<int>(std::ceil(PagePixelsHigh() * Zoom())) - ViewHeight());
}

int ReportViewer::MaxScrollLeft() const
{
    return std::max(0, static_cast<int>(std::ceil(PagePixelsWide() * Zoom())) - ViewWidth());
}

void ReportViewer::SetScroll(int left, int top)
{
    scrollLeft_ = std::clamp(left, 0, MaxScrollLeft());
    scrollTop_ = std::clamp(top, 0, MaxScrollTop());
    Changed("Scroll");
}

void ReportViewer::ScrollBy(int stepsRight, int stepsDown)
{
    SetScroll(scrollLeft_ + stepsRight * kScrollStep, scrollTop_ + stepsDown * kScrollStep);
}

void ReportViewer::ScrollToTop()
{
    SetScroll(scrollLeft_, 0);
}
void ReportViewer::ScrollToBottom()
{
    SetScroll(scrollLeft_, MaxScrollTop());
}

void ReportViewer::PageUp()
{
    // A page that fits the view is at its top and bottom at once, so each press turns the page. On
    // the first page's top the scroll is clamped and stays at 0.
    if (!AtTop() || page_ <= 1) return ScrollBy(0, -10);
    PriorPage();
    // Must follow PriorPage, which resets the scroll to the top.
    ScrollToBottom();
}

void ReportViewer::PageDown()
{
    if (!AtBottom() || page_ >= PageCount()) return ScrollBy(0, 10);
    NextPage();
    ScrollToTop();
}

void ReportViewer::KeyDown(ui::Word& key, ui::ShiftState shift)
{
    // The base class gets the key by reference first, so the switch sees whatever value it leaves.
    ui::WinControl::KeyDown(key, shift);
    switch (key) {
        case ui::VK_PRIOR:
            PageUp();
            break;
        case ui::VK_NEXT:
            PageDown();
            break;
        case ui::VK_HOME:
            shift.ctrl ? FirstPage() : ScrollToTop();
            break;
        case ui::VK_END:
            shift.ctrl ? LastPage() : ScrollToBottom();
            break;
        case ui::VK_UP:
            ScrollBy(0, -1);
            break;
        case ui::VK_DOWN:
            ScrollBy(0, 1);
            break;
        case ui::VK_LEFT:
            ScrollBy(-1, 0);
            break;
        case ui::VK_RIGHT:
            ScrollBy(1, 0);
            break;
        default:
            return;
    }
    // Marks the key as used; keys not listed have returned above with their value intact.
    key = 0;
}

void ReportViewer::Print()
{
    if (PageCount() == 0) return;
    // The document's own title comes first, then the report's component name; pages set without
    // either print under an empty name.
    const std::string name = document_.title.empty() ? (report_ ? report_->Name() : std::string()) : document_.title;
    lastPrinted_ = PrintDocument(document_, name).string();
    if (report_) report_->SetLastOutputFile(lastPrinted_);
}

}  // namespace vorda::report
