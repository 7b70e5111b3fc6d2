#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "game/progression/boxes/ADBoxDisplay.h"

/// Drives the animator of a reward box's model.
class AdboxContainer : public Component {
public:
    // The animator's triggers, and the message that ends its opening.
    static constexpr const char *kWaiting = "Waiting", *kComplete = "Complete", *kOpen = "Open";
    static constexpr const char* kOpened = "OnFinishedOpenAnim";

    std::vector<Ref<SceneObject>> FXObjects;  // seen only while it opens

    void DisableFX();
    void SetTrigger(ADBoxDisplay::Progress progress);
    void PlayOpeningAnim(Callback<> onFinished);
    void OnFinishedOpenAnim() { finishedAction(); }

    void OnMessage(std::string_view name) override;

private:
    Callback<> finishedAction;
};
