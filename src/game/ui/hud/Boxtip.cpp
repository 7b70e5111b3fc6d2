/*
 * Raises a tip from y -500 to y -200 with an eased tween, then switches its object off; whether
 * that object is active is also the test by which Show ignores a second call.
 */
#include "game/ui/hud/Boxtip.h"

#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace {

constexpr float kFromY = -500, kToY = -200;

}  // namespace

void Boxtip::OnCreate() {
    Instance = this;
}

void Boxtip::OnStart() {
    Object().SetActive(false);
}

void Boxtip::Show(std::string_view, float duration) {
    if (Object().ActiveSelf()) return;
    Object().SetActive(true);
    const auto place = [this](float y) { Object().Require<UiRect>().SetAnchoredPosition({0, y}); };
    const Callback<> hide{*this, [this] { Object().SetActive(false); }};
    place(kFromY);
    Tween::Value(*this, kFromY, kToY, {.duration = duration, .easing = Easing::OutQuad, .onDone = hide}, place);
}
