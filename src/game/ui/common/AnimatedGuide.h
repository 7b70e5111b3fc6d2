#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// Shows one of its guides when an animation or a button asks.
class AnimatedGuide : public Component {
public:
    std::vector<Ref<SceneObject>> Guides;

    void ShowGuide(int index) { Guides.at(index)->SetActive(true); }
};
