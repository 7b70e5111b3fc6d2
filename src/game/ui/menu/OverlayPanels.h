#pragma once

#include <vector>

#include "engine/scene/Component.h"

class CanvasGroup;

/// Shows the menu's panels that belong to the present overlay, and fades the others away.
class OverlayPanels : public Component {
public:
    struct Panel {
        std::vector<int> modes;  // the overlay ids under which it shows
        Ref<CanvasGroup> group;
    };

    std::vector<Panel> panels;
    Ref<SceneObject> infiniteBadge;

    void SetMode(int overlay);
    /// Opens that overlay's panels on top of the present ones, or closes them.
    void Toggle(int overlay);
    void SetInfiniteShown(bool shown);

    void OnFrame() override;

private:
    bool IsWanted(const Panel& panel) const;
    void ShowWanted();

    int mode = 0;
    std::vector<int> toggled;
};
