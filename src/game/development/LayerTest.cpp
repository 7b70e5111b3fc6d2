/*
 * Casts a capsule at the ground layer each frame, along this object's own down and not the
 * world's, so tilting the object turns the probe. The other two objects give the capsule's ends.
 */
#include "game/development/LayerTest.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Names.h"
#include "game/core/physics/CwDebug.h"

void Assets::LayerTest::OnFrame() {
    constexpr float kRadius = 0.1f, kReach = 4;  // metres
    const Vec3 center = centerGO->Position(), up = Object().Up();
    CwDebug::DrawRay(center, up * 2.0f, kBlack);
    if (CwDebug::CapsuleCast(center, halfExtendsPosition->Position(), kRadius, -up, kReach,
                             Layers::Mask(LayerNames::kGround), Rgb(0x00FF00), Triggers::Hit, true)) {
        Log::Info("Grounded");
    }
}
