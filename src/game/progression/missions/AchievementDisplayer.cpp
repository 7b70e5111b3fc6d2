/*
 * Turns display events into text, colour, picture and sound on one mission panel. The panel is
 * looked up once on creation, and the listener is registered in OnEnable and dropped in OnDisable,
 * so a disabled displayer does not react. SetSliderValue stands apart: it works on whatever slider
 * it is given and keeps no state.
 */
#include "game/progression/missions/AchievementDisplayer.h"

#include "engine/base/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "game/core/audio/SoundManager.h"
#include "game/progression/missions/AchievementDisplayItem.h"
#include "game/progression/missions/TolvaneAchievement.h"
#include "game/run/theme/ThemeManager.h"

namespace Kestrow::Achievement {

namespace {

// The four BreakColor types come first in the enum, so their numbers index the colour sets:
// BreakColor3 is 2 and takes set 2. Later types are white.
Color TitleColor(AchievementGameEventType type) {
    if (type > AchievementGameEventType::BreakColor4) return kWhite;
    return ThemeManager::Instance().runtimeColorSets.at(static_cast<size_t>(type)).color.WithAlpha(1);
}

}  // namespace

void AchievementDisplayer::OnCreate() {
    displayItem = Object().GetInChildren<AchievementDisplayItem>();
    if (CanvasGroup* group = Object().GetInChildren<CanvasGroup>()) group->alpha = 1;
}

void AchievementDisplayer::OnEnable() {
    Event::EventStartListening<Event::AchievementDisplayEvent>(*this);
}

void AchievementDisplayer::OnDisable() {
    Event::EventStopListening<Event::AchievementDisplayEvent>(*this);
}

void AchievementDisplayer::OnEvent(const Event::AchievementDisplayEvent& event) {
    if (displayItem) DisplayAchievement(*event.achievement);
}

void AchievementDisplayer::DisplayAchievement(const TolvaneAchievement& mission) {
    displayItem->Title->text = mission.TitleWithCount();
    displayItem->Title->color = TitleColor(mission.eventType);
    displayItem->ThreeStarText->text = Format("{0}", mission.ProgressTarget);
    // A mission without a picture leaves the icon of the one before in place.
    if (!mission.UnlockedImage.empty()) displayItem->Icon->sprite = Sprite::Load(mission.UnlockedImage);
    if (!mission.UnlockedSound.empty()) {
        SoundManager::Instance().PlaySoundOneTime(AudioClip(mission.UnlockedSound), kZero);
    }
}

// With a range of 10 to 50, a value of 30 shows the handle with its number; 10 or 50 hides it, and
// from 50 on the back takes maxValueBackColor.
void AchievementDisplayer::SetSliderValue(Slider& slider, Image& maxValueBack, float currentValue, float minValue,
                                          float maxValue, Color maxValueBackColor) {
    const bool underWay = currentValue > minValue && currentValue < maxValue;
    maxValueBack.color = currentValue >= maxValue ? maxValueBackColor : kWhite;
    SceneObject& handle = slider.handle->Object();
    handle.SetActive(underWay);
    if (Label* number = handle.GetInChildren<Label>(); number && underWay) number->text = Format("{0}", currentValue);
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.SetValue(currentValue);
}

}  // namespace Kestrow::Achievement
