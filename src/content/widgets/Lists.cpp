/*
 * Creates objects that line up their children. Rows, columns and grids are one LayoutGroup with a
 * different flow, and a scroll list puts such a group inside a ScrollView as its content.
 */
#include "content/widgets/Lists.h"

namespace widgets {

namespace {

using Flow = LayoutGroup::Flow;

LayoutGroup& AddFlow(SceneObject& parent, std::string name, const Spot& spot, Flow flow, int columns, float spacing) {
    auto& group = AddRect(parent, std::move(name), spot).Add<LayoutGroup>();
    group.flow = flow;
    group.columns = columns;
    group.spacing = spacing;
    return group;
}

}  // namespace

SceneObject& AddRow(SceneObject& parent, std::string name, const Spot& spot, float spacing) {
    return AddFlow(parent, std::move(name), spot, Flow::Row, 1, spacing).Object();
}

SceneObject& AddColumn(SceneObject& parent, std::string name, const Spot& spot, float spacing) {
    return AddFlow(parent, std::move(name), spot, Flow::Column, 1, spacing).Object();
}

SceneObject& AddGrid(SceneObject& parent, std::string name, const Spot& spot, int columns, float spacing) {
    return AddFlow(parent, std::move(name), spot, Flow::Grid, columns, spacing).Object();
}

ScrollView& AddScrollList(SceneObject& parent, std::string name, const Spot& spot, const ListStyle& style) {
    // Both spots stretch across the view and start with no extent along the scrolling direction.
    // The pivot lies on the starting edge, so content grows down from the top or to the right from
    // the left edge.
    constexpr Spot kAlongTop{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    constexpr Spot kAlongLeft{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}};

    auto& view = AddRect(parent, std::move(name), spot).Add<ScrollView>();
    view.horizontal = style.horizontal;
    // Horizontal wins over columns: 3 columns make a grid only in a vertical list, and 1 makes a
    // plain column.
    const Flow flow = style.horizontal ? Flow::Row : style.columns > 1 ? Flow::Grid : Flow::Column;
    LayoutGroup& group = AddFlow(view.Object(), "Content", style.horizontal ? kAlongLeft : kAlongTop, flow,
                                 style.columns, style.spacing);
    group.fitsContent = true;
    // Pads only the two ends in the scrolling direction; across it, items may use the full width
    // or height.
    group.padding = style.horizontal ? LayoutGroup::Padding{.left = style.padding, .right = style.padding}
                                     : LayoutGroup::Padding{.top = style.padding, .bottom = style.padding};
    view.content = group.Frame();
    return view;
}

}  // namespace widgets
