#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// A draw among single pictures with random odds. No screen opens it.
class SkateLuckDraw : public Component {
public:
    std::vector<Ref<SceneObject>> imageArr;
    Ref<SceneObject> startButton, stopButton;

    /// Deals the odds anew.
    void init();
    /// Shows the picture won, after two seconds.
    void onStopClick();
    int skateIndex() const;
    /// Shows the present picture alone, and moves on to the next.
    void setPrefab();

private:
    void OfferStart();

    std::vector<int> probabilityArr;
    int index = 0;
};
