#pragma once

#include <string>

#include "engine/math/Math.h"

class Control;
class SceneObject;
class TutorialPanelConnector;

/// Where the finger of a guide comes from, to point at its target.
enum class FingerFrom { Below, Above, Left, Right };

/// Where a guide lies, which should be space that holds nothing else to read or press: the bubble beside the finger.
struct GuideStyle {
    FingerFrom from = FingerFrom::Below;
    float aim = 0;       // units along the target's edge, from its middle, to where the finger taps
    Vec2 bubble{0, 0};   // the middle of the hint's bubble, from the target's middle
    Vec2 size{320, 64};  // of the bubble
    float finger = 72;   // the side of the hand
};

/// A one-time guide, hidden until its rules open it: a finger that taps at `target` from one side, never over it,
/// and a bubble for the hint. It catches no press but on the bubble, and follows the target, which its rules may
/// also give it later. Add it after everything that it is to lie over.
TutorialPanelConnector& AddGuide(SceneObject& layer, std::string name, Control* target, const GuideStyle& style);
