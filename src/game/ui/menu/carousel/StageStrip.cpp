#include "game/ui/menu/carousel/StageStrip.h"

#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "game/data/records/ChapterLevel.h"

void StageStrip::SetIndex(int index) {
    slide.Stop();
    currIdx = index;
    MoveTo(static_cast<float>(index));
}

void StageStrip::SnapTo(int targetIdx, bool isRight) {
    if (std::exchange(currIdx, targetIdx) == targetIdx) return;
    slide.Stop();
    const float place = -Object().Require<UiRect>().AnchoredPosition().x / unitX;
    slide = Tween::Value(*this, place, static_cast<float>(targetIdx), {.duration = SnapTime, .easing = Easing::InCubic},
                         [this](float next) { MoveTo(next); });
}

SceneObject& StageStrip::AddSlot() {
    SceneObject& slot = Object().AddChild(Format("Slot {0}", slots.size() + 1));
    slot.SetActive(false);
    auto& rect = slot.Add<UiRect>();
    rect.SetSizeDelta(Object().Require<UiRect>().Size());
    rect.SetAnchoredPosition({unitX * slots.size(), 0});
    slots.push_back(slot);
    return slot;
}

SceneObject& StageStrip::Place(const Template& prefab, SceneObject& slot, Vec2 anchoredPosition) {
    SceneObject& item = prefab.Instantiate({.parent = &slot});
    item.Require<UiRect>().SetAnchoredPosition(anchoredPosition);
    return item;
}

const std::shared_ptr<Chapter>& StageStrip::ChapterOf(int index) const {
    return chapterList.at(chapterLevels.at(index)->chapterID);
}

void StageStrip::MoveTo(float place) {
    constexpr float kOnScreen = 0.99f;  // slots from the middle
    auto& container = Object().Require<UiRect>();
    container.SetAnchoredPosition({-unitX * place, container.AnchoredPosition().y});
    for (int i = 0; i < std::ssize(slots); ++i) slots[i]->SetActive(std::abs(i - place) < kOnScreen);
}
