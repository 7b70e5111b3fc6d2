#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;

/// The panel that shows the picture held by `ScreenshotManager`, to share or to keep. Activate its object to open it.
class ScreenShotShareManager : public Component {
public:
    Ref<Image> screenShotImage;
    Ref<Button> facebookBtn;  // optional, and never shown
    Ref<Button> shareBtn, imageSaveBtn, closeBtn;

    void FinishedSharing() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void Share();
    void Save();
};
