// The table that picks a control's binding by its platform class: the grids and the report
// viewer, the families of the standard controls, and a generic binding for anything else; and what
// the families share.
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QStyle>

#include "host/gui/FormWindow.h"
#include "host/gui/GridBindings.h"
#include "host/gui/QtConvert.h"
#include "host/gui/StdBindings.h"
#include "host/gui/ViewerBinding.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Grids.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/VerticalGrid.h"

namespace vorda::gui {
namespace standard {

Qt::Alignment HorizontalOf(ui::Alignment alignment)
{
    switch (alignment) {
        case ui::Alignment::Right:
            return Qt::AlignRight;
        case ui::Alignment::Center:
            return Qt::AlignHCenter;
        case ui::Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

QString PlainCaption(const std::string& caption)
{
    QString out;
    const QString text = ToQt(caption);
    // An & is dropped and the character after it is taken as it stands, even another &: "&Salvar"
    // gives "Salvar" and "A && B" gives "A & B". An & at the very end has nothing to mark and is
    // dropped too.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        else if (text[i] == '&')
            continue;
        out += text[i];
    }
    return out;
}

bool ClickIfHandled(Binding& binding, bool dbl)
{
    ui::Control* c = binding.Model();
    // False tells the caller that the click was not taken; Act is then not entered, so no window
    // is synced for it.
    if (!c || (dbl ? !c->OnDblClick : !c->OnClick)) return false;
    // Act keeps exceptions to itself, so the result is true even when the handler failed. Nothing
    // after this call may use the binding or the control: a handler can destroy the form, and its
    // window goes with it.
    binding.Window().Act([c, dbl] {
        if (dbl)
            ui::input::DblClick(*c);
        else
            ui::input::Click(*c);
    });
    return true;
}

QIcon NamedIcon(const std::string& name)
{
    static constexpr struct {
        std::string_view name;
        QStyle::StandardPixmap standard;
    } kStandard[] = {
        {"go-first", QStyle::SP_MediaSkipBackward},
        {"go-previous", QStyle::SP_MediaSeekBackward},
        {"go-next", QStyle::SP_MediaSeekForward},
        {"go-last", QStyle::SP_MediaSkipForward},
        {"dialog-error", QStyle::SP_MessageBoxCritical},
        {"go-up", QStyle::SP_ArrowUp},
        {"go-down", QStyle::SP_ArrowDown},
        {"x-office-calendar", QStyle::SP_ArrowDown},
    };
    // Without a desktop's choice the icons come from the theme that the set-up installs.
    static const bool themed = [] {
        // Done once, at the first call. "hicolor" is the fallback that icon themes share, so it
        // counts as no choice, just as an empty name does; any other theme is left as it is.
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor") {
            QStringList paths = QIcon::themeSearchPaths();
            const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
            // An unset or empty XDG_DATA_DIRS stands for the two usual folders, which add
            // /usr/local/share/icons and /usr/share/icons unless they are already searched.
            for (const QString& dir :
                 QString::fromLocal8Bit(dataDirs.isEmpty() ? "/usr/local/share:/usr/share" : dataDirs)
                     .split(':', Qt::SkipEmptyParts))
                if (!paths.contains(dir + "/icons")) paths << dir + "/icons";
            QIcon::setThemeSearchPaths(paths);
            QIcon::setThemeName("Adwaita");
        }
        return true;
    }();
    (void)themed;
    if (name.empty()) return {};
    QIcon icon = QIcon::fromTheme(ToQt(name));
    if (!icon.isNull()) return icon;
    // Reached only when the theme lacks the name: "go-up" then becomes the style's SP_ArrowUp, and
    // a name outside the table gives a null icon, which callers must expect.
    for (const auto& entry : kStandard)
        if (entry.name == name) return QApplication::style()->standardIcon(entry.standard);
    return {};
}

}  // namespace standard

namespace {

using standard::ClickIfHandled;
using standard::Entry;
using standard::Made;
using standard::PlainCaption;
using standard::Typed;

// ---- Anything else: a container when it holds controls, else a box with its caption.

class GenericContainerBinding final : public Typed<ui::Control, QFrame> {
public:
    GenericContainerBinding(FormWindow& w, ui::Control& c) : Typed(w, c, new QFrame) { EnsureLayout(); }
    QWidget* ChildArea() const override { return widget_; }
    bool MousePress(QWidget*, QPoint) override { return ClickIfHandled(*this, false); }

protected:
    // The frame shows none of the control's properties, so a change has nothing to update here.
    void Sync(std::string_view) override {}
};

class GenericBinding final : public Typed<ui::Control, QLabel> {
public:
    GenericBinding(FormWindow& w, ui::Control& c) : Typed(w, c, new QLabel)
    {
        widget_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // A QLabel takes no focus by default. A windowed control gets it by click, while a graphic
        // one stays out of focus handling.
        if (c.IsWindowed()) widget_->setFocusPolicy(Qt::ClickFocus);
    }
    bool MousePress(QWidget*, QPoint) override { return ClickIfHandled(*this, false); }

protected:
    // The property's name is ignored: the caption is simply set again at each sync.
    void Sync(std::string_view) override { widget_->setText(PlainCaption(Model().Caption())); }
};

// ---- The table: the first entry whose class the control is wins, so the most derived come first.

constexpr Entry kViews[] = {
    Made<ui::DBGrid, BindDBGrid>(),
    Made<ui::GridControl, BindGridControl>(),
    Made<ui::DBVerticalGrid, BindVerticalGrid>(),
    Made<report::ReportViewer, BindReportViewer>(),
};

}  // namespace

// Entries match by dynamic_cast, so a control also matches the entry of its base class: one
// derived from DBGrid without an entry of its own gets BindDBGrid. A new kind must therefore stand
// before its base's entry, in the same family or an earlier one. The fallbacks below mean that a
// control of unknown class still gets a binding.
std::unique_ptr<Binding> CreateBinding(FormWindow& window, ui::Control& control)
{
    // The braced list needs elements of one type, hence the explicit span around kViews, which is
    // an array while the families already return spans.
    for (const auto family : {std::span<const Entry>(kViews), standard::TextBindings(), standard::ButtonBindings(),
                              standard::ComboBindings(), standard::ContainerBindings(), standard::DisplayBindings()})
        for (const Entry& entry : family)
            if (entry.matches(control)) return entry.create(window, control);
    // A control that accepts others needs a widget whose ChildArea can hold them, which the label
    // binding does not provide.
    if (control.AcceptsControls()) return std::make_unique<GenericContainerBinding>(window, control);
    return std::make_unique<GenericBinding>(window, control);
}

}  // namespace vorda::gui
