#pragma once

#include "engine/scene/SceneObject.h"

/// A pooled animated effect, which waits hidden until it is needed.
class PoolableAnimatorFX : public Component {
public:
    void Recycle() { Object().SetActive(false); }

    void OnCreate() override { Recycle(); }
    void OnMessage(std::string_view name) override {
        if (name == "Recycle") Recycle();
    }
};
