/*
 * Watches a label in the world frame by frame during a real level and holds its size and place on
 * the screen against the HUD. A hook that runs after each frame adds to local counters, and the
 * expectations read them once the ride is over.
 */
#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Viewpoint.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldLabel.h"
#include "game/data/GameDataManager.h"
#include "game/run/flow/LevelManager.h"
#include "game/ui/hud/InGameUICanvasComp.h"
#include "support/GameTest.h"

namespace {

/// What the rider sees of the caption of a best distance of 300 m in the first chapter, in a language, on every frame
/// from where it comes out of the fog until the camera has passed it.
class BestMarkerTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(BestMarkerTest, ItsCaptionIsASignThatTheRiderPassesClearOfTheHudsPopups) {
    Launch(Format("--dev --language {0}", GetParam()));
    Step();
    // Stored before the level starts, since the marker is expected as soon as the run is in
    // progress.
    Kestrow::GameDataManager::Instance().SetHighDistance(0, 300, 0);
    Drive("level 1\nuntil status == GameInProgress");
    ASSERT_TRUE(LevelManager::Instance().newRecordInstance);
    const WorldLabel& caption = *LevelManager::Instance().newRecordInstance->Find("Caption")->Get<WorldLabel>();
    const InGameUICanvasComp& hud = InGameUICanvasComp::Instance();
    // Taken once, before the ride, and held against the caption whether or not a popup is open, so
    // the caption has to keep clear of the places where one could appear.
    const Rect popups[] = {hud.SkillInfoCanvasGroup->Frame().ScreenRect(), hud.ComboCanvasGroup->Frame().ScreenRect(),
                           hud.ArtifactCanvasGroup->Frame().ScreenRect(), hud.AdBoxCanvasGroup->Frame().ScreenRect()};

    int framesShown = 0, framesOverPopups = 0;
    float tallest = 0;
    // The hook refers to the locals above, so it has to be cleared before they go out of scope.
    driver->afterFrame = [&] {
        const Viewpoint view(*Camera::Main());
        const Vec3 at = caption.Object().DrawPosition();
        const std::optional<Rect> rect = caption.ScreenRect(view, at);
        // Frames in which the caption is off the view, transparent or deeper than the fog's end do
        // not count as shown.
        if (!rect || caption.Opacity(view, at) <= 0 || view.Depth(at) > view.fogEnd) return;
        if (IsEmpty(Overlap(*rect, {{0, 0}, kScreenSize}))) return;
        ++framesShown;
        tallest = std::max(tallest, rect->Size().y);
        // A frame counts once, however many popups the caption touches.
        if (std::ranges::any_of(popups, [&](Rect popup) { return !IsEmpty(Overlap(*rect, popup)); })) {
            ++framesOverPopups;
        }
    };
    Drive("ride until distance >= 310");
    driver->afterFrame = {};

    // Also guards the two checks below, which would pass with zeros if the caption had never been
    // seen.
    EXPECT_GT(framesShown, 60) << "read for a second at least";
    EXPECT_LT(tallest, kScreenSize.y / 6) << "units of the screen";
    EXPECT_EQ(framesOverPopups, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, BestMarkerTest, testing::Values("EN", "JP"));

}  // namespace
