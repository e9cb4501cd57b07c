/*
 * Keeps a set of pages with at most one in front, and a simpler row of text tabs over one area.
 * Pages and their control point at each other; joining, leaving and destruction go through AddPage
 * and RemovePage or clear the link, so neither side keeps a dead pointer. Code changes the
 * selection through SetActivePage or SetTabIndex, while user actions go through SelectTab, which
 * wraps the same setters in OnChanging and OnChange.
 */
#include "platform/ui/PageControl.h"

#include <algorithm>

#include "platform/ui/ClassBuilder.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/Form.h"

namespace vorda::ui {

const ClassInfo& TabSheet::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<TabSheet>("TabSheet", &WinControl::StaticInfo())
                                      .Property("TabVisible", &TabSheet::TabVisible, &TabSheet::SetTabVisible)
                                      .Property("PageIndex", &TabSheet::PageIndex, &TabSheet::SetPageIndex)
                                      .Event("OnShow", &TabSheet::OnShow)
                                      .Event("OnHide", &TabSheet::OnHide)
                                      .Build();
    return info;
}

TabSheet::TabSheet(Component* owner) : WinControl(owner)
{
    // A page starts hidden, and SetActivePage shows it when it comes to front.
    Control::SetVisible(false);
}

TabSheet::~TabSheet()
{
    if (pageControl_) pageControl_->RemovePage(this);
}

void TabSheet::SetPageControl(ui::PageControl* pageControl)
{
    if (pageControl == pageControl_) return;
    if (pageControl_) pageControl_->RemovePage(this);
    // The parent is set before AddPage, because AddPage may make this page active and visible at
    // once.
    SetParent(pageControl);
    if (pageControl) pageControl->AddPage(this);
}

void TabSheet::SetTabVisible(bool v)
{
    Set(tabVisible_, v, "TabVisible");
}

// The position is searched for on each call rather than stored, so it stays right when pages are
// added, moved or removed; -1 means no page control.
int TabSheet::PageIndex() const
{
    if (!pageControl_) return -1;
    const auto& pages = pageControl_->pages_;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TabSheet::SetPageIndex(int index)
{
    if (!pageControl_) return;
    auto& pages = pageControl_->pages_;
    pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
    // Clamped after the page is taken out, so the largest index means last: with three pages,
    // index 9 is clamped to 2, behind the two that remain.
    index = std::clamp(index, 0, static_cast<int>(pages.size()));
    pages.insert(pages.begin() + index, this);
    Changed("PageIndex");
}

void TabSheet::ShowingChanged(bool showing)
{
    if (showing && OnShow) OnShow(this);
    if (!showing && OnHide) OnHide(this);
}

const ClassInfo& PageControl::StaticInfo()
{
    static const ClassInfo info = ClassBuilder<PageControl>("PageControl", &WinControl::StaticInfo())
                                      .Property("ActivePage", &PageControl::ActivePage, &PageControl::SetActivePage)
                                      .Event("OnChanging", &PageControl::OnChanging)
                                      .Event("OnChange", &PageControl::OnChange)
                                      .Build();
    return info;
}

PageControl::PageControl(Component* owner) : WinControl(owner)
{
    SetTabStop(true);
}

PageControl::~PageControl()
{
    // Pages may outlive this control, and their destructors would otherwise call RemovePage on it.
    for (TabSheet* page : pages_) page->pageControl_ = nullptr;
}

void PageControl::InsertChildObject(Component* child)
{
    if (auto* page = ComponentAs<TabSheet>(child)) return page->SetPageControl(this);
    WinControl::InsertChildObject(child);
}

void PageControl::AddPage(TabSheet* page)
{
    pages_.push_back(page);
    page->pageControl_ = this;
    // The first page to arrive comes to front by itself, and so does the next one added after the
    // selection was cleared.
    if (!active_) SetActivePage(page);
    Changed("Pages");
}

void PageControl::RemovePage(TabSheet* page)
{
    pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
    page->pageControl_ = nullptr;
    if (active_ == page) {
        // Cleared before a successor is chosen, so that SetActivePage has no old page to hide: the
        // one leaving may already be in its destructor.
        active_ = nullptr;
        if (!pages_.empty() && !Destroying()) SetActivePage(pages_.front());
    }
    if (!Destroying()) Changed("Pages");
}

void PageControl::SetActivePage(TabSheet* page)
{
    // A page of another control is ignored, while null is accepted and leaves no page in front.
    if (page && page->pageControl_ != this) return;
    if (page == active_) return;
    TabSheet* old = active_;
    const bool showing = Showing();
    // Changed before the page handlers run, so that OnHide and OnShow already find the new page in
    // ActivePage.
    active_ = page;
    if (old) {
        old->Control::SetVisible(false);
        if (showing) old->ShowingChanged(false);
    }
    if (page) {
        page->Control::SetVisible(true);
        if (showing) page->ShowingChanged(true);
    }
    Changed("ActivePage");
}

int PageControl::ActivePageIndex() const
{
    return active_ ? active_->PageIndex() : -1;
}

void PageControl::SetActivePageIndex(int index)
{
    // An index out of range clears the selection instead of reaching Page, whose at() would throw.
    SetActivePage(index >= 0 && index < PageCount() ? Page(index) : nullptr);
}

void PageControl::SelectTab(TabSheet* page)
{
    if (!page || page->pageControl_ != this) throw EInvalidOperation("the page is not on '" + Name() + "'");
    if (!page->TabVisible()) throw EInvalidOperation("the tab of page '" + page->Name() + "' is hidden");
    if (page == active_) return;
    bool allow = true;
    // Asked before anything changes, so a refusal leaves the old page in front with no page event
    // run.
    if (OnChanging) OnChanging(this, allow);
    if (!allow) return;
    SetActivePage(page);
    if (OnChange) OnChange(this);
}

TabSheet* PageControl::NextPage(bool goForward) const
{
    const int count = PageCount();
    const int from = ActivePageIndex();
    for (int step = 1; step <= count; ++step) {
        // With no active page the search starts at the first page, or at the last when going
        // backwards. Otherwise it wraps round: from page 0 of 4 backwards, -1 % 4 is -1 in C++,
        // and adding 4 before the second % gives 3. The last step returns to the active page
        // itself, which SelectNextPage treats as nowhere to go.
        const int at = from < 0 ? (goForward ? step - 1 : count - step)
                                : ((from + (goForward ? step : -step)) % count + count) % count;
        if (TabSheet* page = Page(at); page->TabVisible()) return page;
    }
    return nullptr;
}

namespace {
// True for the container itself as well as for what is nested in it; a null control is inside
// nothing.
bool Inside(const Control* control, const Control& container)
{
    for (const Control* c = control; c; c = c->Parent())
        if (c == &container) return true;
    return false;
}
}  // namespace

void PageControl::SelectNextPage(bool goForward)
{
    TabSheet* next = NextPage(goForward);
    if (!next || next == active_) return;
    if (Form* form = ParentForm(); form && active_ && Inside(form->ActiveControl(), *active_)) {
        SetFocus();
        // Focus that did not arrive here means the move was refused or redirected, so the page
        // stays.
        if (form->ActiveControl() != this) return;
    }
    SelectTab(next);
}

// ---- TabControl

const ClassInfo& TabControl::StaticInfo()
{
    static const ClassInfo info =
        ClassBuilder<TabControl>("TabControl", &WinControl::StaticInfo())
            .Property("Tabs", static_cast<const text::Strings& (TabControl::*)() const>(&TabControl::Tabs),
                      &TabControl::SetTabs)
            .Property("TabIndex", &TabControl::TabIndex, &TabControl::SetTabIndex)
            .Event("OnChanging", &TabControl::OnChanging)
            .Event("OnChange", &TabControl::OnChange)
            .Build();
    return info;
}

TabControl::TabControl(Component* owner) : WinControl(owner)
{
    SetTabStop(true);
    // Keeps the index valid however the texts change: with tab 2 of 3 selected, cutting the list
    // to one tab gives 0, and clearing it gives -1. Any later change that leaves tabs in the list
    // turns -1 into 0, so a cleared selection lasts only until then.
    tabs_.OnChange = [this] {
        const int count = static_cast<int>(tabs_.Count());
        if (tabIndex_ >= count) tabIndex_ = count - 1;
        if (tabIndex_ < 0 && count > 0) tabIndex_ = 0;
        Changed("Tabs");
    };
}

void TabControl::SetTabIndex(int index)
{
    // An index out of range selects no tab rather than throwing, unlike SelectTab.
    if (index < -1 || index >= static_cast<int>(tabs_.Count())) index = -1;
    Set(tabIndex_, index, "TabIndex");
}

void TabControl::SelectTab(int index)
{
    if (index < 0 || index >= static_cast<int>(tabs_.Count()))
        throw EInvalidOperation("'" + Name() + "' has no tab " + std::to_string(index));
    if (index == tabIndex_) return;
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    if (!allow) return;
    SetTabIndex(index);
    if (OnChange) OnChange(this);
}

}  // namespace vorda::ui
