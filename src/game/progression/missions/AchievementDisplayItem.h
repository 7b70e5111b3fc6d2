/*
 * Groups references to the widgets of one mission panel, with a slider, a text and a backing image
 * for each of three stars. It holds no logic; DisplayAchievement writes the title, the icon and
 * the third star's text.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class Slider;

namespace Kestrow::Achievement {

/// The parts of the panel that an `AchievementDisplayer` fills.
class AchievementDisplayItem : public Component {
public:
    Ref<Image> BackgroundLocked;
    Ref<Image> BackgroundUnlocked;
    Ref<Image> Icon;
    Ref<Label> Title;
    Ref<Slider> OneStarProgressSlider;
    Ref<Slider> TwoStarProgressSlider;
    Ref<Slider> ThreeStarProgressSlider;
    Ref<Label> OneStarText;
    Ref<Label> TwoStarText;
    Ref<Label> ThreeStarText;
    Ref<Image> OneStarBack;
    Ref<Image> TwoStarBack;
    Ref<Image> ThreeStarBack;
    Color SliderFillColor = Rgb(0x6E95AD);
};

}  // namespace Kestrow::Achievement
