#pragma once
#include <functional>
#include <vector>

#include "platform/text/Strings.h"
#include "platform/ui/Control.h"

namespace vorda::ui {

class PageControl;
using ChangingEvent = std::function<void(Component* Sender, bool& AllowChange)>;

// A page of a page control. Only the active page is visible; a page whose tab is hidden can
// still be made active by code, never by the user.
class TabSheet : public WinControl {
public:
    explicit TabSheet(Component* owner);
    ~TabSheet() override;
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    bool AcceptsControls() const override { return true; }
    ui::PageControl* PageControl() const { return pageControl_; }
    void SetPageControl(ui::PageControl* pageControl);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool v);
    int PageIndex() const;
    void SetPageIndex(int index);
    // Runs OnShow / OnHide when the page comes to front or leaves it while its form is shown.
    void ShowingChanged(bool showing);

    NotifyEvent OnShow;
    NotifyEvent OnHide;

private:
    friend class ui::PageControl;
    ui::PageControl* pageControl_ = nullptr;
    bool tabVisible_ = true;
};

class PageControl : public WinControl {
public:
    explicit PageControl(Component* owner);
    ~PageControl() override;
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    bool AcceptsControls() const override { return true; }
    void InsertChildObject(Component* child) override;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TabSheet* Page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
    const std::vector<TabSheet*>& Pages() const { return pages_; }
    TabSheet* ActivePage() const { return active_; }
    // By code: the pages' OnHide and OnShow run, the control's OnChanging and OnChange do not.
    void SetActivePage(TabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    // What a user's click on a tab does: OnChanging may refuse, then the page, then OnChange.
    // Throws EInvalidOperation for a page whose tab is hidden.
    void SelectTab(TabSheet* page);
    // Ctrl+Tab (Ctrl+Shift+Tab backwards): the next page whose tab shows, round the end, as a
    // click on its tab. A focus on the page that leaves goes to the page control first; an exit
    // handler that keeps it there keeps the page too.
    void SelectNextPage(bool goForward);

    ChangingEvent OnChanging;
    NotifyEvent OnChange;

private:
    friend class TabSheet;
    TabSheet* NextPage(bool goForward) const;
    void AddPage(TabSheet* page);
    void RemovePage(TabSheet* page);
    std::vector<TabSheet*> pages_;
    TabSheet* active_ = nullptr;
};

// A row of tabs over one area (the area's controls stay the same; the tab tells what they show).
// Its tabs are texts that code adds, inserts and clears at run time.
class TabControl : public WinControl {
public:
    explicit TabControl(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    bool AcceptsControls() const override { return true; }
    const text::Strings& Tabs() const { return tabs_; }
    text::Strings& Tabs() { return tabs_; }
    void SetTabs(const text::Strings& tabs) { tabs_.Assign(tabs); }
    int TabIndex() const { return tabIndex_; }
    // By code: OnChanging and OnChange do not run. -1 selects no tab.
    void SetTabIndex(int index);
    // What a user's click on a tab does: OnChanging may refuse, then the tab, then OnChange.
    void SelectTab(int index);

    ChangingEvent OnChanging;
    NotifyEvent OnChange;

private:
    text::Strings tabs_;
    int tabIndex_ = -1;
};

}  // namespace vorda::ui
