#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// Slides its tip up into view for a while.
class Boxtip : public Component {
public:
    /// The one created last.
    static inline Ref<Boxtip> Instance;

    /// Ignored while the tip is showing. The panel shows what was authored, not `msg`.
    void Show(std::string_view msg, float duration);

    void OnCreate() override;
    void OnStart() override;
};
