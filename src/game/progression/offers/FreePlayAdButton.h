#pragma once

#include <memory>

#include "engine/scene/Component.h"

struct Chapter;

/// Starts a stage of a chapter that is not bought, for a watched video.
class FreePlayAdButton : public Component {
public:
    /// A button on its own object starts the stage as bought; the video's button belongs below it.
    void Init(std::shared_ptr<Chapter> ofStage, int stageIndex);
    void ShowAd();

private:
    std::shared_ptr<Chapter> chapter;
    int uiOrder = 0;
};
