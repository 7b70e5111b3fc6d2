#pragma once

#include "engine/scene/Template.h"
#include "game/player/templates/JumpingCharacter.h"

namespace Carrowen::Pathwright {

/// A 2D jumper whose last jump shoots a rope at the ground above him, if there is any, to swing on.
/// His origin is at his feet, and the rope is the `DistanceJoint2D` of his object.
class RocatJumper : public JumpingCharacter {
public:
    enum class STATE { Run, Jump, Hang, HangEnd };

    STATE state = STATE::Run;
    Ref<SceneObject> LeftHand;  // both are children with a `LineRenderer`
    Ref<SceneObject> RightHand;
    Template HangPointPrefab;
    Ref<SceneObject> LastHangPoint;
    bool isRightHand = false;
    float ReduceHangDistancePercentPerframe = 1;  // the share of the rope that is left after a frame
    float HangForce = 0;                          // to the right, as the rope catches

    void Jump() override;
    static void DebugRaycasting(Vec3 start, Vec3 end);
    static void DebugRaycasting(const SceneObject& start, const SceneObject& end);

    void OnFrame() override;
    void MainActionEnd() override { ButtonUp(); }

protected:
    virtual void ButtonUp();
    bool DetermineIfGroudedConditionsAreMet() const override;

private:
    SceneObject& Hand() const { return isRightHand ? *RightHand : *LeftHand; }
    /// Also places the hang point.
    bool IsHangable();
    void StartHang();
    void PrepareHang();
    void HangTo();
    void HangEndMotion();
    void RemoveHang();
    void AnchorRope();
    void Animate(std::string_view trigger);
};

}  // namespace Carrowen::Pathwright
