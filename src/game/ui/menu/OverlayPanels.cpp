#include "game/ui/menu/OverlayPanels.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

void OverlayPanels::SetMode(int overlay) {
    mode = overlay;
    ShowWanted();
}

void OverlayPanels::Toggle(int overlay) {
    if (std::erase(toggled, overlay) == 0) toggled.push_back(overlay);
    ShowWanted();
}

void OverlayPanels::SetInfiniteShown(bool shown) {
    infiniteBadge->SetActive(shown);
}

void OverlayPanels::OnFrame() {
    constexpr float kFadeSeconds = 0.12f;
    for (const Panel& panel : panels) {
        CanvasGroup& group = *panel.group;
        if (group.interactable || !group.Object().ActiveSelf()) continue;
        group.alpha -= Time::RealDelta() / kFadeSeconds;
        if (group.alpha > 0) continue;
        group.Object().SetActive(false);
        group.alpha = 1;
        group.interactable = group.blocksInput = true;
    }
}

bool OverlayPanels::IsWanted(const Panel& panel) const {
    return std::ranges::any_of(panel.modes, [this](int id) { return id == mode || std::ranges::count(toggled, id); });
}

void OverlayPanels::ShowWanted() {
    for (const Panel& panel : panels) {
        CanvasGroup& group = *panel.group;
        if (IsWanted(panel)) {
            if (!group.interactable) group.Object().SetActive(false);  // one that was fading opens anew
            group.alpha = 1;
            group.interactable = group.blocksInput = true;
            group.Object().SetActive(true);
        } else if (group.Object().ActiveSelf()) {
            group.interactable = group.blocksInput = false;
        }
    }
}
