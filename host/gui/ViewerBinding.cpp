/*
 * Draws the current page of a report viewer and passes wheel turns back to it. The page widget
 * holds a reference to the viewer and reads its page, zoom and scroll at each paint, so a sync
 * merely asks for a repaint. In the other direction the widget calls back into the binding, which
 * scrolls the viewer inside Act. The viewer must outlive every paint of the widget.
 */
#include "host/gui/ViewerBinding.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>
#include <functional>

#include "host/gui/QtConvert.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Screen.h"

namespace vorda::gui {
namespace {

// The viewer's screen: 96 pixels an inch, so that 100% is the page at its printed size.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

// On a device of 96 dots an inch, size 12 becomes 9 points, which Qt draws 12 units tall. The
// painter's scale then enlarges those units, so the zoom must not be applied here.
QFont FontOf(const report::ReportFont& font, const QPaintDevice& device)
{
    QFont qfont(ToQt(font.name));
    // The page is drawn in points: a font of `size` points is `size` units tall.
    qfont.setPointSizeF(font.size * 72.0 / device.logicalDpiY());
    qfont.setBold(font.style.bold);
    qfont.setItalic(font.style.italic);
    qfont.setUnderline(font.style.underline);
    qfont.setStrikeOut(font.style.strikeOut);
    return qfont;
}

void DrawText(QPainter& painter, const report::Element& e)
{
    painter.save();
    if (e.clip) painter.setClipRect(QRectF(e.x, e.y, e.width, e.height), Qt::IntersectClip);
    painter.setFont(FontOf(e.font, *painter.device()));
    painter.setPen(ResolveColor(e.font.color));
    const QFontMetricsF metrics(painter.font(), painter.device());
    // drawText takes the baseline rather than the top, so the first line starts one ascent below
    // the element's top edge.
    double baseline = e.y + metrics.ascent();
    for (const std::string& line : e.lines) {
        const QString text = ToQt(line);
        // In a box 100 wide a line of 60 leaves 40, so right alignment shifts it by 40 and
        // centring by 20. A line wider than the box makes this negative and sticks out on the
        // left.
        const double free = e.width - metrics.horizontalAdvance(text);
        double x = e.x;
        if (e.alignment == ui::Alignment::Right)
            x += free;
        else if (e.alignment == ui::Alignment::Center)
            x += free / 2;
        painter.drawText(QPointF(x, baseline), text);
        baseline += e.lineHeight;
    }
    painter.restore();
}

void DrawElement(QPainter& painter, const report::Element& e)
{
    switch (e.kind) {
        case report::Element::Kind::Text:
            DrawText(painter, e);
            break;
        case report::Element::Kind::Line:
            painter.setPen(QPen(ResolveColor(e.color), e.lineWidth));
            // Width and height are offsets to the line's other end, so a horizontal line has
            // height 0.
            painter.drawLine(QPointF(e.x, e.y), QPointF(e.x + e.width, e.y + e.height));
            break;
        case report::Element::Kind::Box:
            painter.fillRect(QRectF(e.x, e.y, e.width, e.height), ResolveColor(e.color));
            break;
    }
}

// The viewer's widget: the page at the model's zoom and scroll (the layout keeps the model's size
// the widget's own); the wheel scrolls through the model.
class PageView final : public QWidget {
public:
    PageView(const report::ReportViewer& viewer, std::function<void(int stepsDown)> scroll)
        : viewer_(viewer), scroll_(std::move(scroll))
    {
        setFocusPolicy(Qt::ClickFocus);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Dark);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const report::Document& document = viewer_.GetDocument();
        const int page = viewer_.AbsolutePageNo();
        // Pages count from 1. A number outside the document, such as 0 for an empty one, leaves
        // just the dark background.
        if (page < 1 || page > document.PageCount()) return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The shift comes before the scale because dead space and scroll are in screen pixels;
        // after it they would grow with the zoom.
        painter.translate(viewer_.DeadSpace() - viewer_.ScrollLeft(), viewer_.DeadSpace() - viewer_.ScrollTop());
        const double scale = kPixelsPerPoint * viewer_.Zoom();
        painter.scale(scale, scale);
        painter.fillRect(QRectF(0, 0, document.width, document.height), Qt::white);
        for (const report::Element& e : document.pages[static_cast<std::size_t>(page - 1)].elements)
            DrawElement(painter, e);
    }
    void wheelEvent(QWheelEvent* event) override
    {
        // One notch (120) is three steps, as the host scrolls.
        const int steps = -event->angleDelta().y() / 40;
        if (steps != 0) scroll_(steps);
        event->accept();
    }

private:
    const report::ReportViewer& viewer_;
    std::function<void(int)> scroll_;
};

class ViewerBinding final : public Binding {
public:
    ViewerBinding(FormWindow& window, report::ReportViewer& viewer)
        : Binding(window, viewer), widget_(new PageView(viewer, [this](int steps) { Scroll(steps); }))
    {}
    ~ViewerBinding() override
    {
        // A parent widget deletes its children, so the binding deletes just a widget without a
        // parent. The QPointer is null if Qt has already destroyed it.
        if (widget_ && !widget_->parent()) delete widget_.data();
    }
    QWidget* Widget() const override { return widget_; }

protected:
    // The page, zoom and scroll are read when the widget paints.
    void Sync(std::string_view) override { widget_->update(); }
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Dark; }

private:
    void Scroll(int stepsDown)
    {
        auto* viewer = static_cast<report::ReportViewer*>(Model());
        if (!viewer) return;
        Act([viewer, stepsDown] {
            ui::TheScreen().Deliver(*viewer, [viewer, stepsDown] { viewer->ScrollBy(0, stepsDown); });
        });
    }

    QPointer<PageView> widget_;
};

}  // namespace

std::unique_ptr<Binding> BindReportViewer(FormWindow& window, report::ReportViewer& viewer)
{
    return std::make_unique<ViewerBinding>(window, viewer);
}

}  // namespace vorda::gui
