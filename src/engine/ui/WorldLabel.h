#pragma once

#include <optional>

#include "engine/ui/Label.h"

struct Viewpoint;

/// A label in the 3D world, on an object without a rectangle, facing the camera. The eye may pass it, but it never
/// fills the screen: as its text grows there past `tallest`, it fades out.
class WorldLabel : public Label {
public:
    float metresPerUnit = 0.02f;  // of `fontSize`
    Vec2 offset{0, 0};            // from its object, in units to the right of and up the screen
    bool onTop = false;           // hidden by nothing, and neither bent nor fogged
    /// Units of the screen that its text may stand; taller, it fades, and it is gone at half as tall again.
    float tallest = 160;
    /// The part of the screen, in units from its lower left corner, that it moves into where its object would carry
    /// it out; empty, it goes where its object does.
    Rect keepWithin;

    /// Its text, as it is set in the world.
    const TextLayout& WorldLayout() const;
    /// Where its text shows in that view, for its object at that point; empty behind the eye.
    std::optional<Rect> ScreenRect(const Viewpoint& view, Vec3 at) const;
    /// How much of it shows in that view, for its object at that point, from 0 to 1.
    float Opacity(const Viewpoint& view, Vec3 at) const;

    void OnCreate() override;

private:
    class Billboard;
    struct Placement {
        Rect rect;         // on the screen, moved in by `shift`
        Vec2 shift{0, 0};  // units of the screen
        float scale = 1;   // units of the screen for each of the label's own
        float opacity = 1;
    };

    std::optional<Placement> Place(const Viewpoint& view, Vec3 at) const;
    /// The point of its text that lies at `offset`, as shares of the text's box.
    Vec2 Anchor() const { return {static_cast<int>(align) / 2.0f, alignTop ? 1 : 0.5f}; }
};
