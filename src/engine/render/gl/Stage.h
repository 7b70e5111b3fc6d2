#pragma once

#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/WorldPass.h"

/// What `Graphics` and its `Painter` draw with and into. Targets are made when they are first needed.
class Stage {
public:
    explicit Stage(int samples);

    /// Prepares for a picture that is as large as fits that window in the screen's shape.
    void Fit(glm::ivec2 windowSize);
    bool Fitted() const { return window.has_value(); }
    /// The frame as it will be shown: the window itself wherever that saves a copy.
    const RenderTarget& Picture() const { return framed ? *framed : *window; }
    /// Puts the picture in the middle of the window.
    void Show() const;

    // Three ways to draw `queue`.

    /// Over the whole picture. Without a sky, `background` fills it.
    void DrawView(Color background, const Material* sky);
    /// The same, at a lower resolution and blurred.
    void DrawBlurredView(Color background, const Material* sky, float strength);
    /// Within the scissor, and blended over that area of the picture.
    void DrawCutout(Rect area, float alpha);

    Graphics::Stats stats;
    DrawQueue queue;
    FlatPass flat{stats};

private:
    struct BlurTargets {
        explicit BlurTargets(glm::ivec2 size);
        RenderTarget half, quarter, otherQuarter;
    };

    /// Whether the window's own framebuffer can take the place of a target.
    bool WindowWillDo() const;
    RenderTarget::Depth DepthNeeded() const;
    void DrawSmooth(const RenderTarget& destination, Color background, const Material* sky);
    void Draw(const RenderTarget& target, Color background, const Material* sky);

    WorldPass world;
    int samples;
    std::optional<RenderTarget> window, framed, multisampled, cutout;
    std::optional<BlurTargets> blur;
};
