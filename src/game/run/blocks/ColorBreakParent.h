#pragma once

#include <string>
#include <vector>

#include "game/core/Names.h"
#include "game/run/track/ResetableGameObject.h"
#include "game/run/triggers/IEventPlay.h"

class BreakablePieceComponent;
class ColorObstacle;
class RepetitiveObj;

/// A group of blocks, which answers its first hit only: the blocks flash and vanish for a hero of their colour, and
/// the pieces are blown apart for any other. What the hit means to the hero is for him to decide.
class ColorBreakParent : public ResetableGameObject, public IEventPlay {
public:
    std::string targetTag = Tags::kPlayer;
    float breakForce = 0;      // newtons, for one step
    Vec3 breakOffset = kZero;  // from the hero to the centre of the explosion
    float breakRadius = 0;
    float lifeTime = 3;  // seconds for which a blown piece shows

    void Init();
    bool IsDirty() const { return isDirty; }

    void OnCreate() override;
    void OnRespawn() override;
    void OnAreaDetected(SceneObject& targetObject, SceneObject* myObject) override;

private:
    std::vector<Ref<ColorObstacle>> obstacles;
    std::vector<Ref<BreakablePieceComponent>> breaks;
    Ref<RepetitiveObj> rto;  // the mover that carries the group
    bool isDirty = false;    // hit since it was laid
};
