#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

/// The flash that covers a reveal. Its animation starts when its object is activated.
class OpenEffect : public Component {
public:
    /// The messages that the animation sends while it covers the screen, and once it has cleared off it.
    static constexpr const char *kCovered = "OnCoveredLight", *kCleared = "OnClearedLight";

    /// `onCovered` runs behind the flash, `onCleared` once what it covered is seen. A flash that still runs starts
    /// over.
    void Play(Callback<> onCovered, Callback<> onCleared = {});
    void OnCoveredLight();

    void OnMessage(std::string_view name) override;

private:
    Routine HideLater();

    Callback<> callback, cleared;
};
