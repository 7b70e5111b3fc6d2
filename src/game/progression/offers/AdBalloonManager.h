#pragma once

#include "engine/scene/Component.h"

class AdBalloonBtn;

/// Decides, each time it is enabled, whether the menu's balloon flies: only while a video is ready.
class AdBalloonManager : public Component {
public:
    Ref<AdBalloonBtn> btn;

    void OnEnable() override;
};
