/*
 * Lists what makes the texts now on the screen hard to read, one line per fault with the label's
 * path and text. `UncoveredTexts` first gathers the visible labels, world labels included, and
 * drops those that a later panel lies over. `Ui::TextProblems` then checks each remaining one by
 * itself, for size, glyphs, line breaks, pointers and screen edges, and against the texts before
 * it for collisions. Positions are compared on the screen, as four corners where a turn matters
 * and as upright boxes where it does not.
 */
#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/WorldLabel.h"

namespace {

constexpr float kLeastScale = 0.55f;
constexpr float kLeastSize = 11;  // units
constexpr float kTouching = 2;    // units by which two texts may overlap, or one may pass the screen's edge

using Corners = std::array<Vec2, 4>;

// Points at the label and its cached layout without owning them, so it must not outlive a change
// to either.
struct ShownText {
    const Label* label;
    const TextLayout* layout;
    Corners corners;  // of its text on the screen, which a turn may tilt
    Rect clip;
    const Graphic* hiddenBy = nullptr;  // the first pointer laid over it

    Rect Box() const {
        Rect box{corners[0], corners[0]};
        for (const Vec2 corner : corners) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
        return box;
    }
    // The upright box of what the clip leaves; it may be empty.
    Rect Shown() const { return Overlap(Box(), clip); }
};

Corners CornersOf(Rect rect, const Mat4& matrix) {
    // Runs around the outline: lower left, lower right, upper right, upper left before any turn.
    // `Shrunk` and `Meet` depend on neighbours being adjacent.
    Corners corners{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    for (Vec2& corner : corners) corner = Vec2(matrix * Vec4(corner, 0, 1));
    return corners;
}

/// Moved in along its own sides.
Corners Shrunk(Corners corners, float margin) {
    const Vec2 along = corners[1] - corners[0], up = corners[3] - corners[0];
    // An outline too small to give up the margin on both sides is kept whole, as its sides would
    // otherwise cross.
    if (glm::length(along) <= 2 * margin || glm::length(up) <= 2 * margin) return corners;
    const Vec2 in = glm::normalize(along) * margin, down = glm::normalize(up) * margin;
    return {corners[0] + in + down, corners[1] - in + down, corners[2] - in - down, corners[3] + in - down};
}

/// Whether two convex outlines share any area, by looking for a line between them along each of their edges.
bool Meet(const Corners& a, const Corners& b) {
    const auto separates = [&](const Corners& edges) {
        for (size_t i = 0; i < edges.size(); ++i) {
            const Vec2 edge = edges[(i + 1) % edges.size()] - edges[i];
            // Both shapes are projected onto the edge's normal. Its length does not matter, since
            // the ranges are only compared with each other.
            const Vec2 axis{-edge.y, edge.x};
            const auto reach = [&](const Corners& shape) {
                std::pair<float, float> range{glm::dot(axis, shape[0]), glm::dot(axis, shape[0])};
                for (const Vec2 corner : shape) {
                    range = {std::min(range.first, glm::dot(axis, corner)),
                             std::max(range.second, glm::dot(axis, corner))};
                }
                return range;
            };
            const auto [aLow, aHigh] = reach(a);
            const auto [bLow, bHigh] = reach(b);
            // Touching counts as apart: ranges of 0 to 10 and 10 to 20 share no area.
            if (aHigh <= bLow || bHigh <= aLow) return true;
        }
        return false;
    };
    // Both sets of edges are needed, because with tilted shapes the dividing line may run along an
    // edge of just one of them.
    return !separates(a) && !separates(b);
}

/// The labels drawn over the 3D view with the interface, as the main camera sees them now.
std::vector<ShownText> TextsInTheWorld() {
    std::vector<ShownText> texts;
    const Camera* camera = Camera::Main();
    if (!camera) return texts;
    const Viewpoint view(*camera);
    for (const WorldLabel* label : Scene::Active().FindAll<WorldLabel>()) {
        if (!label->onTop || !label->Running() || label->text.empty() || label->color.a <= 0) continue;
        const std::optional<Rect> rect = label->ScreenRect(view, label->Object().Position());
        if (!rect || IsEmpty(Overlap(*rect, {{0, 0}, kScreenSize}))) continue;
        // The rectangle is already in screen units, hence the identity matrix.
        texts.push_back({label, &label->WorldLayout(), CornersOf(*rect, Mat4(1)), {{0, 0}, kScreenSize}});
    }
    return texts;
}

/// The visible labels that no later panel or dimmer lies over, those under the interface first. A pointer that must
/// hide nothing covers none of them, but marks those that it lies over.
std::vector<ShownText> UncoveredTexts() {
    const std::vector<Label*> visible = Ui::VisibleLabels();
    // World texts go in before the visit, so any part of the interface can cover them.
    std::vector<ShownText> texts = TextsInTheWorld();
    // Depends on the visit following the drawing order: an element is tested against the texts
    // gathered so far, which are those beneath it.
    UiTree::Visit(UiTree::Canvases::All, [&](UiElement& element, const UiState& state) {
        if (const auto found = std::ranges::find(visible, &element); found != visible.end()) {
            const Label& label = **found;
            // The extent is measured from the text box's corner, so it is moved there before the
            // label's matrix places it.
            const Rect extent = Moved(label.Layout().Extent(), label.TextBox().min);
            texts.push_back({&label, &label.Layout(), CornersOf(extent, label.Object().WorldMatrix()), state.clip});
        }
        const auto* graphic = dynamic_cast<const Graphic*>(&element);
        // What is nearly transparent covers nothing: a colour alpha of 0.5 in a group at 0.3 gives
        // 0.15 and is passed over.
        if (!graphic || graphic->color.a * state.alpha < 0.2f) return;
        if (graphic->hidesNothing) {
            const Corners outline = CornersOf(graphic->Frame().LocalRect(), graphic->Object().WorldMatrix());
            for (ShownText& text : texts) {
                // The first graphic found stays the one reported. The box test comes first and
                // also respects both clips, which the outlines below do not know.
                if (text.hiddenBy || IsEmpty(Overlap(text.Shown(), state.clip))) continue;
                if (Meet(Shrunk(text.corners, kTouching), outline)) text.hiddenBy = graphic;
            }
            return;
        }
        // Of the graphics, only images that catch input count as panels or dimmers; other
        // decoration leaves the texts in the list.
        if (!dynamic_cast<const Image*>(graphic) || !graphic->catchesInput) return;
        const Rect cover = Overlap(graphic->Frame().ScreenRect(), state.clip);
        // Even a partial cover removes the text, so none of its faults are reported.
        std::erase_if(texts, [&](const ShownText& text) { return !IsEmpty(Overlap(text.Shown(), cover)); });
    });
    return texts;
}

/// Which edges of the screen it passes where no clip hides what lies beyond.
std::string EdgesPassed(const ShownText& text) {
    const Rect box = text.Box();
    // The screen is widened by the tolerance: a text that starts at x -1 passes, one at -5 is past
    // the left edge.
    const Rect screen = Grown({{0, 0}, kScreenSize}, kTouching);
    std::string edges;
    const auto add = [&](bool passed, const char* edge) {
        if (passed) edges += (edges.empty() ? "" : " and ") + std::string(edge);
    };
    // A clip that begins inside the screen already cuts the text off before the edge, so passing
    // it there is no fault.
    add(box.min.x < screen.min.x && text.clip.min.x <= 0, "left");
    add(box.max.x > screen.max.x && text.clip.max.x >= kScreenSize.x, "right");
    add(box.min.y < screen.min.y && text.clip.min.y <= 0, "bottom");
    add(box.max.y > screen.max.y && text.clip.max.y >= kScreenSize.y, "top");
    return edges;
}

/// Faults of a reader of Chinese or Japanese, in lines that the box broke: a line that starts with a closing mark,
/// and one left with a single character.
std::vector<std::string> BreakProblems(const TextLayout& layout) {
    std::vector<std::string> problems;
    const auto lines = layout.Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::u32string& characters = lines[i].characters;
        if (characters.empty()) continue;
        const std::string shown = Utf8::Encode(characters);
        // Lines that begin after a break in the text itself are not blamed on the box.
        if (lines[i].continues && TextLayout::NeverStartsLine(characters.front())) {
            problems.push_back(fmt::format("starts a line with \"{}\"", shown));
        }
        // A line takes part in such a break if it continues the one before or is continued by the
        // next.
        const bool broken = lines[i].continues || (i + 1 < lines.size() && lines[i + 1].continues);
        // Closing marks are not counted, so one character followed by a full stop is still alone.
        if (broken &&
            std::ranges::count_if(characters, [](char32_t c) { return !TextLayout::NeverStartsLine(c); }) <= 1) {
            problems.push_back(fmt::format("leaves \"{}\" alone on a line", shown));
        }
    }
    return problems;
}

}  // namespace

std::vector<std::string> Ui::TextProblems() {
    std::vector<std::string> problems;
    const auto report = [&](const Label& label, const std::string& problem) {
        problems.push_back(fmt::format("{} \"{}\" {}", label.Object().Path(), label.text, problem));
    };
    const std::vector<ShownText> texts = UncoveredTexts();
    for (const ShownText& text : texts) {
        const Label& label = *text.label;
        const TextLayout& layout = *text.layout;
        if (layout.Overflows()) {
            // An overflow is reported instead of the shrinking, not with it. Otherwise either
            // limit is enough: size 24 at scale 0.5 is 12 units but below the least scale, and
            // size 16 at 0.6 is above that scale but only 9.6 units.
            report(label, "overflows");
        } else if (layout.Scale() < kLeastScale || label.fontSize * layout.Scale() < kLeastSize) {
            report(label, fmt::format("is shrunk to size {:.0f}", label.fontSize * layout.Scale()));
        }
        for (const uint32_t code : layout.Missing()) report(label, fmt::format("has no glyph for U+{:04X}", code));
        for (const std::string& problem : BreakProblems(layout)) report(label, problem);
        if (text.hiddenBy) report(label, "is hidden by " + text.hiddenBy->Object().Path());
        if (const std::string edges = EdgesPassed(text); !edges.empty()) {
            report(label, fmt::format("runs past the {} edge of the screen", edges));
        }
        for (const ShownText& other : texts) {
            // Stops at the text itself, so each pair is compared once and reported under the later
            // of the two.
            if (&other == &text) break;
            // A quick test on the clipped boxes. Shrinking one side by the tolerance lets two
            // texts overlap slightly without a report.
            if (IsEmpty(Overlap(Grown(text.Shown(), -kTouching), other.Shown()))) continue;
            // Boxes around tilted texts can overlap where the texts do not, so the outlines
            // decide.
            if (!Meet(Shrunk(text.corners, kTouching), other.corners)) continue;
            report(label, "runs into " + other.label->Object().Path());
        }
    }
    return problems;
}
