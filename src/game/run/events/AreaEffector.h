#pragma once

#include "game/player/states/JumpRotateType.h"
#include "game/run/track/ResetableGameObject.h"
#include "game/run/triggers/IEventPlay.h"

/// A panel that launches or pushes the hero, once each time its segment is laid, and launches penguins.
class AreaEffector : public ResetableGameObject, public IEventPlay {
public:
    enum class AreaType {
        JUMP,                           // launches at once
        ACCEL,                          // pushes while he is on it
        CONTINUE_JUMP_SLOPE_PER_FRAME,  // pushes, and launches at its far end
    };

    AreaType areaType = AreaType::JUMP;
    Vec3 velocityDirection = kForward;
    float velocityLength = 10;  // m/s
    bool isAcrobatic = false;   // a jump in slow motion, with tricks
    JumpRotateType jumpRotateType = JumpRotateType::XAxis;

    Vec3 Velocity() const { return Normalized(velocityDirection) * velocityLength; }

    void OnAreaDetected(SceneObject& targetObject, SceneObject* myObject) override;
    void OnAreaStay(SceneObject& targetObject, SceneObject* myObject) override;
    void OnAreaExit(SceneObject& targetObject) override;
    void OnRespawn() override;

private:
    bool isOn = false;  // has fired in this pass
};
