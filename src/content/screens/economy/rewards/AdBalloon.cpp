/*
 * Hangs the balloon with the advertising offer into the scene behind the menu, as a model with a
 * collider rather than a widget. The ship carries the manager and is handed, hidden, to the
 * transition.
 */
#include "content/models/rewards/Treasure.h"
#include "content/screens/economy/rewards/Rewards.h"
#include "content/screens/menu/MenuFrame.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/progression/offers/AdBalloonBtn.h"
#include "game/progression/offers/AdBalloonManager.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MainUITransition.h"

using namespace widgets;

void AddAdBalloon(const MenuFrame& frame) {
    // It hangs before the camera, so that it keeps its place beside the stage in focus.
    SceneObject& ship = frame.menu.BackImage->Object().AddChild("Ad Ship", {.position = {-1.85f, 1.3f, 14}});
    SceneObject& balloon = ship.AddChild("Ad Balloon");
    balloon.Add<SphereCollider>().SetRadius(0.5f);
    // The empty path moves the balloon itself, which drifts in from the lower left.
    balloon.Add<Animator>(
        AnimationClip{.length = 0.9f}.Offset("", {{0, {-1.3f, -0.4f, 0}}, {0.9f, kZero, Easing::OutCubic}}));
    // The swaying has a child of its own, so it adds to the flight instead of competing with it
    // for one position.
    SceneObject& model = balloon.AddChild("Model", {.position = {0, -0.55f, 0}});
    model.Add<MeshRenderer>(models::CoinBalloon().Build());
    Rock(Bob(model, {0, 0.06f}, 2.8f), 4, 3.7f);

    ship.Add<AdBalloonManager>().btn = balloon.Add<AdBalloonBtn>();
    frame.transition.adShip = Hidden(ship);
}
