#pragma once

#include <optional>

#include "engine/ui/UiElement.h"

class Image;
class Toggle;

namespace widgets {

/// Slides its object to the side of the track that a toggle's state names, and colours the track.
class SwitchKnob : public UiElement {
public:
    Ref<Toggle> toggle;
    Ref<Image> track;

    void OnEnable() override { travel.reset(); }
    void Arrange() override;

private:
    std::optional<float> travel;  // 0 off, 1 on
};

}  // namespace widgets
