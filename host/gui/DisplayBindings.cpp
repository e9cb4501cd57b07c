// The bindings of the controls that only show: the progress bar, the image and the bevel.

#include <algorithm>

#include <QFile>
#include <QLabel>
#include <QProgressBar>

#include "host/gui/FormWindow.h"
#include "host/gui/QtConvert.h"
#include "host/gui/StdBindings.h"
#include "platform/ui/ExtControls.h"

namespace vorda::gui::standard {
namespace {

// ---- Progress bar, image, bevel

class ProgressBinding final : public Typed<ui::ProgressBar, QProgressBar> {
public:
    // The bar shows no percentage text and takes no focus, as it only displays the model's
    // position.
    ProgressBinding(FormWindow& w, ui::ProgressBar& c) : Typed(w, c, new QProgressBar)
    {
        widget_->setTextVisible(false);
        widget_->setFocusPolicy(Qt::NoFocus);
    }

protected:
    void Sync(std::string_view) override
    {
        // The range goes in before the value because Qt ignores a value outside the range the bar
        // has at that moment. A maximum below the minimum is raised to it: Min 10 and Max 5 give
        // the range 10 to 10.
        widget_->setRange(Model().Min(), std::max(Model().Min(), Model().Max()));
        widget_->setValue(Model().Position());
    }
};

class ImageBinding final : public Typed<ui::Image, QLabel> {
public:
    ImageBinding(FormWindow& w, ui::Image& c) : Typed(w, c, new QLabel) {}
    bool MousePress(QWidget*, QPoint) override { return ClickIfHandled(*this, false); }
    bool MouseDoubleClick(QWidget*, QPoint) override { return ClickIfHandled(*this, true); }

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::NoRole; }
    void Sync(std::string_view) override
    {
        // A picture that is a file is shown, else the icon it names; a name of neither leaves the
        // place empty.
        const QString picture = ToQt(Model().Picture());
        // Sync runs for every property, so the picture is loaded only when its name differs from
        // the last one shown. An icon's size is read at that moment, at least 16 each way: a
        // control 10 wide and 40 high asks for 16 by 40. A later change of size alone does not
        // load it again.
        if (picture != picture_) {
            picture_ = picture;
            const QSize size(std::max(Model().Width(), 16), std::max(Model().Height(), 16));
            widget_->setPixmap(QFile::exists(picture) ? QPixmap(picture) : NamedIcon(Model().Picture()).pixmap(size));
        }
        widget_->setScaledContents(Model().Stretch());
        widget_->setAlignment(Model().Center() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    }

private:
    QString picture_;
};

class BevelBinding final : public Typed<ui::Bevel, QFrame> {
public:
    BevelBinding(FormWindow& w, ui::Bevel& c) : Typed(w, c, new QFrame)
    {
        // Clicks pass through the bevel to whatever lies beneath it.
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::NoRole; }
    void Sync(std::string_view) override
    {
        // The shape is compared by its exact name, case included. Top and bottom lines share one
        // horizontal style, left and right lines one vertical style, and a name not listed here,
        // an empty one too, gets the sunken box.
        const std::string& shape = Model().Shape();
        if (shape == "bsTopLine" || shape == "bsBottomLine")
            widget_->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        else if (shape == "bsLeftLine" || shape == "bsRightLine")
            widget_->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        else if (shape == "bsSpacer")
            widget_->setFrameStyle(QFrame::NoFrame);
        else
            widget_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    }
};

}  // namespace

std::span<const Entry> DisplayBindings()
{
    // Static, because the returned span only points at the table and must stay valid after the
    // call. A control kind added to this file needs its entry here.
    static constexpr Entry kKinds[] = {
        Kind<ui::ProgressBar, ProgressBinding>(),
        Kind<ui::Image, ImageBinding>(),
        Kind<ui::Bevel, BevelBinding>(),
    };
    return kKinds;
}

}  // namespace vorda::gui::standard
