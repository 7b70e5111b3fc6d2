#pragma once

#include <vector>

#include "content/widgets/Colors.h"
#include "content/widgets/Frames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace widgets {

struct BarStyle {
    Color color = kTeal;
    Color track = kTrack;
    float knob = 0;  // the diameter of a knob at the value
    bool interactable = false;
};

/// A rounded bar. Set the slider's value; its `fill` is the child "Fill".
Slider& AddBar(SceneObject& parent, std::string name, const Spot& spot, const BarStyle& style = {});

struct GaugeStyle {
    Color color = kCoral;
    Color track = kTrack;
    Color face = kWhite;  // the disc behind the ring
    float width = 10;
    std::string icon;  // in the middle, the child "Icon"
};

/// A ring that fills clockwise. Returns the ring ("Fill"), whose parent is the gauge; set its `fillAmount`.
Image& AddGauge(SceneObject& parent, std::string name, const Spot& spot, const GaugeStyle& style = {});

/// A gold star, which pops when it is switched on, over an empty one. Returns the gold one, switched off.
SceneObject& AddStar(SceneObject& parent, std::string name, const Spot& spot);
/// Three of them across the spot; on an `arch` the middle one is larger and higher. Returns the gold ones.
std::vector<Ref<SceneObject>> AddStars(SceneObject& parent, std::string name, const Spot& spot, bool arch = false);

}  // namespace widgets
