#pragma once
#include <QLayout>
#include <QRect>
#include <functional>
#include <vector>

#include "platform/ui/Control.h"

namespace vorda::gui {

// A child of a container as the layout places it: the model's control and its widget.
struct PlacedChild {
    const ui::Control* control = nullptr;
    QWidget* widget = nullptr;
    bool autoSize = false;  // sized to its contents (an auto-sized label), whatever the model says
    bool grows = false;     // never smaller than its contents need (a label's text, a group's title)
};

// Lays a container's children out as the host does, from the model's hints alone: controls
// aligned top, bottom, left and right take their height or width from the edge of what is left,
// in that order, a client-aligned control fills the rest, and the others keep their designed
// position and size. A tool bar instead places its visible children side by side, at the button
// height, each as wide as the model says or at the button width. Elsewhere a zero size in the
// model stands for the widget's own preferred one.
class AlignLayout : public QLayout {
public:
    enum class Mode { Align, ToolBar };
    using Children = std::function<std::vector<PlacedChild>()>;
    // Told where each child went, after its widget was placed.
    using Placed = std::function<void(const ui::Control& control, QRect where)>;
    struct ToolBarButtons {
        int width = 23, height = 22;
    };

    AlignLayout(QWidget* parent, Children children, Placed placed, Mode mode = Mode::Align);
    ~AlignLayout() override;
    void SetToolBarButtons(ToolBarButtons buttons) { buttons_ = buttons; }
    void SetDesignedSize(QSize size) { designed_ = size; }
    // The binding that feeds the layout goes: nothing is placed any more.
    void SetChildren(Children children) { children_ = std::move(children); }

    // QLayout
    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override { return {0, 0}; }
    void setGeometry(const QRect& rect) override;

    // Where each visible child goes inside `area`; the ones not aligned are placed from `origin`.
    static std::vector<std::pair<PlacedChild, QRect>> Place(const std::vector<PlacedChild>& children, QRect area,
                                                            Mode mode, ToolBarButtons buttons, QPoint origin);

private:
    Children children_;
    Placed placed_;
    Mode mode_;
    ToolBarButtons buttons_;
    QSize designed_;
    std::vector<QLayoutItem*> items_;
};

}  // namespace vorda::gui
