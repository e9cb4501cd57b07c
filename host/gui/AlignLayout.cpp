/*
 * Computes a rectangle for each visible child of a container and gives it to the child's widget.
 * On every geometry pass, setGeometry asks the children callback for a fresh list, runs it through
 * the static Place and applies the result child by child. Place drops hidden children first, then
 * either lines the rest up as a button row or serves the edges, the remainder and the free
 * positions in turn. The stored layout items play no part in the positions: they are kept because
 * QLayout requires its subclasses to own them.
 */
#include "host/gui/AlignLayout.h"

#include <QWidget>
#include <algorithm>

namespace vorda::gui {
namespace {

using Placement = std::vector<std::pair<PlacedChild, QRect>>;

// Each dimension falls back on its own: a model of 120 x 0 with a hint of 80 x 21 gives 120 x 21.
// With `grows`, a model width of 40 and a minimum hint of 55 gives 55.
QSize Preferred(const PlacedChild& child)
{
    const QSize hint = child.widget->sizeHint().expandedTo(child.widget->minimumSizeHint());
    if (child.autoSize) return hint;
    const QSize designed(child.control->Width() > 0 ? child.control->Width() : hint.width(),
                         child.control->Height() > 0 ? child.control->Height() : hint.height());
    return child.grows ? designed.expandedTo(child.widget->minimumSizeHint()) : designed;
}

// The result points into `children`, so that vector must stay alive and unchanged while the result
// is used.
std::vector<const PlacedChild*> WithAlign(const std::vector<PlacedChild>& children, ui::Align align)
{
    std::vector<const PlacedChild*> out;
    for (const auto& child : children)
        if (child.control->GetAlign() == align) out.push_back(&child);
    // Nearer the edge first: by position, ties in creation order.
    auto key = [align](const PlacedChild* c) {
        // Bottom and right are negated so that the greatest position is served first: bottom
        // children at Top 300 and 340 get keys -300 and -340, and the one at 340 lies on the edge.
        // Client and unaligned children share key 0 and keep their list order.
        switch (align) {
            case ui::Align::Top:
                return c->control->Top();
            case ui::Align::Bottom:
                return -c->control->Top();
            case ui::Align::Left:
                return c->control->Left();
            case ui::Align::Right:
                return -c->control->Left();
            default:
                return 0;
        }
    };
    std::stable_sort(out.begin(), out.end(), [&key](auto* a, auto* b) { return key(a) < key(b); });
    return out;
}

// Takes the child's share off one edge of what is left.
QRect TakeEdge(QRect& rest, ui::Align align, QSize size)
{
    QRect r = rest;
    switch (align) {
        case ui::Align::Top:
            // QRect's bottom() is top + height - 1, hence the ones added and subtracted here. With
            // 100 rows left from 0, a child of 30 takes rows 0 to 29 and `rest` starts at 30. The
            // minimum keeps a child inside what is left; once that is used up, later children get
            // a height of zero.
            r.setHeight(std::min(size.height(), rest.height()));
            rest.setTop(r.bottom() + 1);
            break;
        case ui::Align::Bottom:
            r.setTop(rest.bottom() + 1 - std::min(size.height(), rest.height()));
            rest.setBottom(r.top() - 1);
            break;
        case ui::Align::Left:
            r.setWidth(std::min(size.width(), rest.width()));
            rest.setLeft(r.right() + 1);
            break;
        case ui::Align::Right:
            r.setLeft(rest.right() + 1 - std::min(size.width(), rest.width()));
            rest.setRight(r.left() - 1);
            break;
        default:
            break;
    }
    return r;
}

// Aligned children share the area; the others stand where the form puts them, counted from the
// container's own corner as the host counts them (a group's title and a panel's bevel are inside).
Placement PlaceAligned(const std::vector<PlacedChild>& children, QRect area, QPoint origin)
{
    Placement out;
    QRect rest = area;
    // Each call shrinks `rest`, so this order decides who gets the corners: top and bottom
    // children span the full width, left and right ones only the height between them.
    for (ui::Align edge : {ui::Align::Top, ui::Align::Bottom, ui::Align::Left, ui::Align::Right})
        for (const PlacedChild* child : WithAlign(children, edge))
            out.emplace_back(*child, TakeEdge(rest, edge, Preferred(*child)));
    for (const PlacedChild* child : WithAlign(children, ui::Align::Client)) out.emplace_back(*child, rest);
    for (const PlacedChild* child : WithAlign(children, ui::Align::None))
        out.emplace_back(*child,
                         QRect(origin + QPoint(child->control->Left(), child->control->Top()), Preferred(*child)));
    return out;
}

// Children keep their list order, and their Left and Top are not read. Widths 0, 8 and 0 with a
// button width of 23 start at 0, 23 and 31 from the left edge.
Placement PlaceToolBar(const std::vector<PlacedChild>& children, QRect area, AlignLayout::ToolBarButtons buttons)
{
    Placement out;
    int x = area.left();
    for (const auto& child : children) {
        const int width = child.control->Width() > 0 ? child.control->Width() : buttons.width;
        out.emplace_back(child, QRect(x, area.top(), width, std::min(buttons.height, area.height())));
        x += width;
    }
    return out;
}

}  // namespace

AlignLayout::AlignLayout(QWidget* parent, Children children, Placed placed, Mode mode)
    : QLayout(parent), children_(std::move(children)), placed_(std::move(placed)), mode_(mode)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    // Without this, Qt could derive the parent's minimum size from the layout and stop the window
    // from shrinking.
    setSizeConstraint(QLayout::SetNoConstraint);
}

AlignLayout::~AlignLayout()
{
    // This frees the item wrappers, not the widgets they refer to.
    for (QLayoutItem* item : items_) delete item;
}

void AlignLayout::addItem(QLayoutItem* item)
{
    items_.push_back(item);
}

QLayoutItem* AlignLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

// Ownership passes to the caller, since the destructor no longer sees the item. Null past the end
// is what stops Qt's loops over a layout.
QLayoutItem* AlignLayout::takeAt(int index)
{
    if (index < 0 || index >= count()) return nullptr;
    QLayoutItem* item = items_[static_cast<std::size_t>(index)];
    items_.erase(items_.begin() + index);
    return item;
}

QSize AlignLayout::sizeHint() const
{
    return designed_.isValid() ? designed_ : QSize(100, 30);
}

void AlignLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // The callback is empty once the binding has gone; the widgets then keep their last geometry.
    if (!children_) return;
    const QRect area = contentsRect();
    // Place returns copies of the children, so the temporary list from `children_` need not
    // outlive the call.
    for (const auto& [child, where] : Place(children_(), area, mode_, buttons_, QPoint(0, 0))) {
        child.widget->setGeometry(where);
        if (placed_) placed_(*child.control, where);
    }
}

std::vector<std::pair<PlacedChild, QRect>> AlignLayout::Place(const std::vector<PlacedChild>& children, QRect area,
                                                              Mode mode, ToolBarButtons buttons, QPoint origin)
{
    std::vector<PlacedChild> shown;
    // Filtering comes before any share is taken, so a hidden child leaves no gap.
    for (const auto& child : children)
        if (child.control && child.widget && child.control->Visible()) shown.push_back(child);
    return mode == Mode::ToolBar ? PlaceToolBar(shown, area, buttons) : PlaceAligned(shown, area, origin);
}

}  // namespace vorda::gui
