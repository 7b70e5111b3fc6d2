#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"

class Image;

namespace Carrowen::Tools {

class CwFade {
public:
    /// Takes the colour's hue at once and eases to its alpha over that much game time.
    static Routine FadeImage(Ref<Image> image, float duration, Color color);
};

}  // namespace Carrowen::Tools

using Carrowen::Tools::CwFade;
