#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "game/progression/boxes/ADBoxDisplay.h"

class Image;

/// The main menu's button to the reward boxes. Without a box it hides until the menu is loaded again.
class BoxOpenButton : public ADBoxDisplay {
public:
    Ref<Image> ProgressImage;  // a ring
    Ref<Image> BadgeImage;
    Color CompleteColor, ProgressColor;
    Sprite CompleteSprite;

    void Switch(Progress newProgress) override;
    /// Opens the current box without showing its reward.
    void OpenInventory();

    void OnFrame() override;

private:
    std::shared_ptr<AdBox> _lastAdsBox;
};
