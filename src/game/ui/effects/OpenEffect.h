#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

/// The flash that covers a reveal. Its animation starts when its object is activated.
class OpenEffect : public Component {
public:
    /// The message that the animation sends while it covers the screen.
    static constexpr const char* kCovered = "OnCoveredLight";

    /// `onCovered` runs behind the flash. A flash that still runs starts over.
    void Play(Callback<> onCovered);
    void OnCoveredLight();

    void OnMessage(std::string_view name) override;

private:
    Routine HideLater();

    Callback<> callback;
};
