/*
 * Builds a framed picture under a grid of covers, four across and two down. The alpha of a cover's
 * own colour is the one state that others set; a CoverTile on the tile inside reads it in each
 * late frame and fades the tile after it, so callers need not know of the tile. The shine is
 * separate and waits for its trigger.
 */
#include "content/screens/common/Painting.h"

#include "content/screens/common/ScreenClips.h"
#include "content/widgets/Widgets.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"

using namespace widgets;
using namespace screen_clips;

namespace {

constexpr int kColumns = 4, kRows = 2;

/// Dresses a plain cover as a tile, which melts away when the cover turns clear.
class CoverTile : public Component {
public:
    Ref<Image> cover;
    Ref<CanvasGroup> tile;

    // After each activation the next frame takes the cover's alpha as it is, so a piece uncovered
    // earlier does not melt again.
    void OnEnable() override { fresh = true; }
    void OnLateFrame() override {
        constexpr float kMeltSpeed = 3;  // a second
        const float alpha = cover->color.a;
        // The exchange stands first so that it runs, and clears the flag, in every frame. A rising
        // alpha is also taken at once; only a falling one melts, in a third of a second from 1 to
        // 0.
        const bool atOnce = std::exchange(fresh, false) || alpha > tile->alpha;
        tile->alpha = atOnce ? alpha : MoveTowards(tile->alpha, alpha, kMeltSpeed * Time::RealDelta());
    }

private:
    bool fresh = true;
};

// The clip reaches its parts by the names "Glow" and "Rim", so rename them in both places. The
// glow peaks at 1.1 seconds, just before the settled rim gives its small bump.
void AddShine(SceneObject& cover) {
    SceneObject& shine = Hidden(AddRect(cover, "Shine"));
    AddIcon(shine, "Glow", Whole(-70), "effects/glow", kSun);
    AddPanel(shine, "Rim", Whole(-5), {.color = kSun, .radius = 8, .ring = 5});
    const AnimationClip flare =
        AnimationClip{.length = 1.8f}
            .Value("Glow", SetImageAlpha, {{0, 0}, {1.1f, 1}, {1.8f, 0}})
            .UniformScale("Glow", {{0, 0.6f}, {1.1f, 1.1f}, {1.8f, 2, Easing::OutQuad}})
            .UniformScale("Rim", {{0, 1.6f}, {0.5f, 1, Easing::OutCubic}, {1.1f, 1}, {1.25f, 1.12f}, {1.6f, 1}});
    AddRealTimeAnimator(shine, OnTrigger("Play", flare));
}

Image& AddCover(SceneObject& covers, int piece) {
    const Vec2 cell{1.0f / kColumns, 1.0f / kRows};
    // Piece 0 is at the top left and the numbers run along the rows. Anchors count from the
    // bottom, hence the reversed row: piece 0 starts at (0, 0.5) and piece 5 at (0.25, 0).
    const Vec2 corner = Vec2(piece % kColumns, kRows - 1 - piece / kColumns) * cell;
    Image& cover = AddPanel(covers, Format("Piece {0}", piece), {.anchorMin = corner, .anchorMax = corner + cell},
                            {.color = kBlack, .radius = 0});
    // Must come before the tile, since users of Painting take the cover's first child as the
    // shine.
    AddShine(cover.Object());
    CanvasGroup& tile = AddGroup(cover.Object(), "Tile");
    MakePanel(tile.Object(), {.color = kInk, .radius = 0});
    AddPanel(tile.Object(), "Face", Whole(2), {.color = Rgb(0x4A569C), .radius = 8, .bottomColor = Rgb(0x37427E)});
    AddIcon(tile.Object(), "Mark", {.anchorMin = {0.3f, 0.3f}, .anchorMax = {0.7f, 0.7f}}, "help",
            kWhite.WithAlpha(0.3f));
    // Both references must be set before the first late frame, which uses them without a check.
    auto& dress = tile.Object().Add<CoverTile>();
    dress.cover = cover;
    dress.tile = tile;
    return cover;
}

}  // namespace

Painting AddPainting(SceneObject& parent, std::string name, const Spot& spot) {
    SceneObject& frame = AddRect(parent, std::move(name), spot);
    // A thirtieth of the width but at least 4: 300 wide gives 10, while 90 would give 3 and gets
    // 4. The negative insets below push the frame out beyond the picture.
    const float border = std::max(spot.size.x / 30, 4.0f);
    AddPanel(frame, "Frame", Whole(-border), {.color = kSun, .radius = border, .lip = border / 2});
    AddPanel(frame, "Bevel", Whole(-border / 4), {.color = Rgb(0xD98E0B), .radius = border / 4});
    Painting painting{frame, AddPanel(frame, "Picture", Whole(), {.color = kWhite, .radius = 0})};
    SceneObject& covers = AddRect(frame, "Covers");
    // Pushed in order, so that the index in covers is the number of the piece.
    for (int piece = 0; piece < kColumns * kRows; ++piece) painting.covers.push_back(AddCover(covers, piece));
    return painting;
}
