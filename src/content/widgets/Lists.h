#pragma once

#include "content/widgets/Frames.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace widgets {

// These centre their active children, which are given `Sized` spots.
SceneObject& AddRow(SceneObject& parent, std::string name, const Spot& spot, float spacing = 10);
SceneObject& AddColumn(SceneObject& parent, std::string name, const Spot& spot, float spacing = 10);
SceneObject& AddGrid(SceneObject& parent, std::string name, const Spot& spot, int columns, float spacing = 10);

struct ListStyle {
    bool horizontal = false;
    int columns = 1;
    float spacing = 10;
    float padding = 8;  // at both ends
};

/// Items go under `content->Object()`, the child "Content", which lines them up and grows with them.
ScrollView& AddScrollList(SceneObject& parent, std::string name, const Spot& spot, const ListStyle& style = {});

}  // namespace widgets
