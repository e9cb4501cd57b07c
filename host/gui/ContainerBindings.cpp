// The bindings of the containers: tab sheets, page and tab controls, tool bars, panels and
// group boxes.

#include <algorithm>
#include <string>

#include <QGroupBox>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "host/gui/FormWindow.h"
#include "host/gui/QtConvert.h"
#include "host/gui/StdBindings.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/UserInput.h"

namespace vorda::gui::standard {
namespace {

// ---- Containers

// A panel: a raised frame that shows its caption in the middle, as the host's panels do.
class PanelWidget final : public QFrame {
public:
    QString caption;
    Qt::Alignment alignment = Qt::AlignCenter;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        if (caption.isEmpty()) return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(contentsRect(), static_cast<int>(alignment | Qt::AlignVCenter), caption);
    }
};

// A panel one or two pixels thin with nothing in it is the forms' separator: a sunken line.
constexpr int kSeparatorThickness = 2;
bool IsSeparator(const ui::Panel& panel)
{
    const bool thin = panel.Width() <= kSeparatorThickness || panel.Height() <= kSeparatorThickness;
    return thin && panel.Caption().empty() && panel.ControlCount() == 0;
}

class PanelBinding final : public Typed<ui::Panel, PanelWidget> {
public:
    PanelBinding(FormWindow& w, ui::Panel& c) : Typed(w, c, new PanelWidget) { EnsureLayout(); }
    QWidget* ChildArea() const override { return widget_; }
    bool MousePress(QWidget*, QPoint) override { return ClickIfHandled(*this, false); }

protected:
    void Sync(std::string_view) override
    {
        ui::Panel& panel = Model();
        widget_->setFrameStyle(
            IsSeparator(panel) ? (panel.Width() <= kSeparatorThickness ? QFrame::VLine : QFrame::HLine) | QFrame::Sunken
            : panel.BevelOuter() ? (QFrame::Panel | QFrame::Raised)
                                 : QFrame::NoFrame);
        widget_->caption = PlainCaption(panel.Caption());
        widget_->alignment = HorizontalOf(panel.GetAlignment());
        widget_->update();
    }
};

class GroupBoxBinding final : public Typed<ui::GroupBox, QGroupBox> {
public:
    GroupBoxBinding(FormWindow& w, ui::GroupBox& c) : Typed(w, c, new QGroupBox) { EnsureLayout(); }
    bool GrowsToContents() const override { return true; }
    QWidget* ChildArea() const override { return widget_; }

protected:
    void Sync(std::string_view) override { widget_->setTitle(ToQt(Model().Caption())); }
};

class ToolBarBinding final : public Typed<ui::ToolBar, QFrame> {
public:
    ToolBarBinding(FormWindow& w, ui::ToolBar& c) : Typed(w, c, new QFrame)
    {
        EnsureLayout(AlignLayout::Mode::ToolBar);
    }
    QWidget* ChildArea() const override { return widget_; }

protected:
    void Sync(std::string_view) override
    {
        widget_->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
        Layout()->SetToolBarButtons({Model().ButtonWidth(), Model().ButtonHeight()});
    }
};

class TabSheetBinding final : public Typed<ui::TabSheet, QWidget> {
public:
    TabSheetBinding(FormWindow& w, ui::TabSheet& c) : Typed(w, c, new QWidget) { EnsureLayout(); }
    QWidget* ChildArea() const override { return widget_; }

protected:
    void Sync(std::string_view) override {}
};

// A row of tabs over a framed area, the two filling the widget of a page or tab control; the row
// is named after the control, so that a test finds it.
QTabBar* TabsOver(QWidget* widget, QFrame* area, const std::string& name)
{
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QTabBar(widget);
    bar->setObjectName(ToQt(name + "_tabs"));
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setExpanding(false);
    area->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    column->addWidget(bar);
    column->addWidget(area, 1);
    return bar;
}

// Gives the row these tabs; it is built again only when their captions changed (or when asked).
void ShowTabs(QTabBar& bar, const QStringList& captions, bool again = false)
{
    QStringList shown;
    for (int i = 0; i < bar.count(); ++i) shown << bar.tabText(i);
    if (shown == captions && !again) return;
    while (bar.count() > 0) bar.removeTab(0);
    for (const QString& caption : captions) bar.addTab(caption);
}

// A page control: a tab bar over a stack of its pages. Only pages whose tab is visible have a
// tab; the page in front is the model's active page, also one whose tab is hidden. The tab bar is
// the control's heading: a scrolling form may hold it in view outside the control's widget, so it
// follows the control's visibility and state itself, and goes with the control.
class PageControlBinding final : public Typed<ui::PageControl, QWidget> {
public:
    PageControlBinding(FormWindow& w, ui::PageControl& c) : Typed(w, c, new QWidget)
    {
        stack_ = new QStackedWidget(widget_);
        bar_ = TabsOver(widget_, stack_, c.Name());
        QObject::connect(bar_, &QTabBar::currentChanged, Guard(), [this](int index) { TabClicked(index); });
    }
    ~PageControlBinding() override
    {
        if (bar_ && bar_->parentWidget() != widget_) bar_->deleteLater();
    }
    QWidget* Heading() const override { return bar_; }
    void Adopt(Binding& child) override
    {
        if (!dynamic_cast<ui::TabSheet*>(child.Model())) return Binding::Adopt(child);
        if (QWidget* page = child.Widget(); page && stack_->indexOf(page) < 0) stack_->addWidget(page);
    }

protected:
    void Sync(std::string_view) override
    {
        if (!bar_) return;
        ui::PageControl& pages = Model();
        std::vector<ui::TabSheet*> tabs;
        QStringList captions;
        for (ui::TabSheet* page : pages.Pages())
            if (page->TabVisible()) {
                tabs.push_back(page);
                captions << ToQt(page->Caption());
            }
        ShowTabs(*bar_, captions, tabs != tabs_);
        tabs_ = tabs;
        bar_->setVisible(!tabs_.empty() && pages.Visible());
        bar_->setEnabled(pages.Enabled());
        const auto front = std::find(tabs_.begin(), tabs_.end(), pages.ActivePage());
        if (front != tabs_.end()) bar_->setCurrentIndex(static_cast<int>(front - tabs_.begin()));
        if (pages.ActivePage())
            if (QWidget* page = Window().WidgetOf(*pages.ActivePage())) stack_->setCurrentWidget(page);
    }

private:
    void TabClicked(int index)
    {
        if (Syncing() || !Binding::Model() || index < 0 || index >= static_cast<int>(tabs_.size())) return;
        ui::PageControl& pages = Model();
        ui::TabSheet* page = tabs_[static_cast<std::size_t>(index)];
        Act([&pages, page] { ui::input::SelectTab(pages, *page); });
    }
    QPointer<QTabBar> bar_;
    QStackedWidget* stack_;
    std::vector<ui::TabSheet*> tabs_;
};

// A tab control: its row of tabs over the area that holds its controls.
class TabControlBinding final : public Typed<ui::TabControl, QWidget> {
public:
    TabControlBinding(FormWindow& w, ui::TabControl& c) : Typed(w, c, new QWidget)
    {
        area_ = new QFrame(widget_);
        bar_ = TabsOver(widget_, area_, c.Name());
        EnsureLayout();
        QObject::connect(bar_, &QTabBar::currentChanged, Guard(), [this](int index) { TabClicked(index); });
    }
    QWidget* ChildArea() const override { return area_; }

protected:
    void Sync(std::string_view) override
    {
        ui::TabControl& tabs = Model();
        QStringList captions;
        for (const std::string& tab : tabs.Tabs()) captions << ToQt(tab);
        ShowTabs(*bar_, captions);
        bar_->setCurrentIndex(tabs.TabIndex());
    }

private:
    void TabClicked(int index)
    {
        if (Syncing() || !Binding::Model() || index < 0) return;
        ui::TabControl& tabs = Model();
        Act([&tabs, index] { ui::input::SelectTab(tabs, index); });
    }
    QTabBar* bar_;
    QFrame* area_;
};

}  // namespace

std::span<const Entry> ContainerBindings()
{
    static constexpr Entry kKinds[] = {
        Kind<ui::TabSheet, TabSheetBinding>(),     Kind<ui::PageControl, PageControlBinding>(),
        Kind<ui::TabControl, TabControlBinding>(), Kind<ui::ToolBar, ToolBarBinding>(),
        Kind<ui::Panel, PanelBinding>(),           Kind<ui::GroupBox, GroupBoxBinding>(),
    };
    return kKinds;
}

}  // namespace vorda::gui::standard
