#include "game/ui/effects/OpenEffect.h"

#include "engine/scene/SceneObject.h"

void OpenEffect::Play(Callback<> onCovered, Callback<> onCleared) {
    callback = std::move(onCovered);
    cleared = std::move(onCleared);
    // The object lingers after its flash; a reveal asked for meanwhile would otherwise never come.
    Object().SetActive(false);
    Object().SetActive(true);
}

void OpenEffect::OnCoveredLight() {
    callback();
    StartRoutine(HideLater());
}

void OpenEffect::OnMessage(std::string_view name) {
    if (name == kCovered) OnCoveredLight();
    if (name == kCleared) cleared();
}

Routine OpenEffect::HideLater() {
    co_await Seconds(2);
    Object().SetActive(false);
}
