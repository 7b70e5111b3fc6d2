#pragma once

#include "engine/ui/UiElement.h"

namespace widgets {

/// Moves and fades its object by a function of the real time since it was activated. It adds to the placement that
/// the object has otherwise, so that layouts, tweens and other flourishes go on working.
class Flourish : public UiElement {
public:
    struct Pose {
        Vec2 offset{0, 0};
        Vec3 turn = kZero;  // degrees
        float scale = 1;
        float alpha = 1;
    };

    /// It rests from `length` seconds on.
    Flourish(std::function<Pose(float seconds)> poseAt, float length) : poseAt(std::move(poseAt)), length(length) {}

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Apply({}); }
    void Affect(UiState& state) const override { state.alpha *= pose.alpha; }

private:
    void Apply(const Pose& next);

    std::function<Pose(float)> poseAt;
    float length;
    float elapsed = 0;
    Pose pose;
    Vec3 ownScale = kOne;  // what the object was last given by others
};

}  // namespace widgets
