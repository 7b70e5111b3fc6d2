/*
 * When the player touches it, puts an explosion in its place and switches itself off.
 */
#include "game/run/runner/Watershark.h"

#include "engine/physics/Physics2D.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Names.h"
#include "game/core/graphics/CwAnimator.h"
#include "game/player/PlayableCharacter.h"

void Carrowen::Pathwright::Watershark::OnTriggerEnter2D(Collider2D& other) {
    // Both the component and the tag are required.
    if (!other.Object().Get<PlayableCharacter>() || other.Object().tag != Tags::kPlayer) return;
    const Bounds body = Object().Require<Drawable>().WorldBounds();
    // At the left edge of the drawn bounds, halfway up, on the plane z 0.
    SceneObject& explosion = Explosion.Instantiate({.position = Vec3(body.Min().x, body.center.y, 0)});
    CwAnimator::UpdateAnimatorBool(explosion.Require<Animator>(), "Explode", true);
    Object().SetActive(false);
}
