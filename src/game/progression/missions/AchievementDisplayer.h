#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventManager.h"
#include "game/progression/missions/AchievementEvent.h"

class Image;
class Slider;

namespace Kestrow::Achievement {

class AchievementDisplayItem;

/// Fills the `AchievementDisplayItem` below it with whichever mission advanced last.
class AchievementDisplayer : public Component, public Event::EventListener<Event::AchievementDisplayEvent> {
public:
    void OnEvent(const Event::AchievementDisplayEvent& event) override;
    void DisplayAchievement(const TolvaneAchievement& mission);
    /// Shows progress on one of the item's star sliders, whose handle carries the number while it is under way.
    static void SetSliderValue(Slider& slider, Image& maxValueBack, float currentValue, float minValue, float maxValue,
                               Color maxValueBackColor);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<AchievementDisplayItem> displayItem;
};

}  // namespace Kestrow::Achievement
