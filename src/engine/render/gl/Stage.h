#pragma once

#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/WorldPass.h"

/// What `Graphics` and its `Painter` draw with and into.
class Stage {
public:
    /// For one size of the picture.
    struct Targets {
        Targets(glm::ivec2 size, int samples);

        RenderTarget picture;                      // the frame as it will be shown
        std::optional<RenderTarget> multisampled;  // models are drawn here first, if there is one
        RenderTarget cutout;                       // a canvas's models, on their way into the picture
        RenderTarget half, quarter, otherQuarter;  // for the blur
    };

    explicit Stage(int samples);

    /// Makes `targets` of that size.
    void Fit(glm::ivec2 size);
    /// Clears what the scissor leaves of `destination`, and draws `queue` there, multisampled if it can be.
    void DrawQueueInto(const RenderTarget& destination, Color background, const Material* sky);
    /// Draws `queue` at a lower resolution, and from there blurred into the picture.
    void DrawQueueBlurred(Color background, const Material* sky, float strength);

    Graphics::Stats stats;
    DrawQueue queue;
    FlatPass flat{stats};
    std::optional<Targets> targets;

private:
    WorldPass world{stats};
    int samples;
};
