#pragma once

#include <array>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Reports the begin, the moves and the end of each of five fingers to its listeners.
class TouchInputManager : public Component {
public:
    static constexpr int kFingers = 5;
    /// The phase's name, the finger, its place, and its offset from where it began.
    using Listeners = Signal<std::string_view, int, Vec2, Vec2>;

    std::array<Listeners, kFingers> begin;
    std::array<Listeners, kFingers> move;
    std::array<Listeners, kFingers> end;

    void OnFrame() override;

private:
    std::array<Vec2, kFingers> origins{};
};
