/*
 * Builds the hidden screen that presents a newly won board on a turning model view, with its name
 * and a button to equip it. The InGameUIRewardCanvas on the root gets references to these parts
 * and is returned to the caller.
 */
#include "content/screens/common/Overlays.h"
#include "content/screens/run/RunScreens.h"
#include "content/widgets/Widgets.h"
#include "game/ui/effects/OpenEffect.h"
#include "game/ui/results/InGameUIRewardCanvas.h"

using namespace widgets;

InGameUIRewardCanvas& AddBoardRewardScreen(SceneObject& canvas) {
    SceneObject& root = Hidden(AddRect(canvas, "Board Reward"));
    auto& reward = root.Add<InGameUIRewardCanvas>();

    // Hidden separately from the root, so that the root can be shown while the panel still waits.
    SceneObject& panel = Hidden(AddRect(root, "Panel"));
    reward.RewardScreen = panel;
    AddBackdrop(panel, kViolet.WithAlpha(0.9f), kInk.WithAlpha(0.9f));
    AddRays(panel, Mid(0, 50, 680, 680), kSun.WithAlpha(0.8f));
    AddIcon(panel, "Glow", Mid(0, 50, 420, 420), "effects/glow");
    // Each Vec3 packs x, y and the size of a sparkle. The size also sets the last argument of
    // Pulse: 44 gives 1.1 and 36 gives 0.9, so the four do not pulse alike.
    for (const Vec3 sparkle : {Vec3{-170, 220, 44}, {165, 150, 60}, {-150, -90, 52}, {180, -120, 36}}) {
        const Spot spot = Mid(sparkle.x, sparkle.y, sparkle.z, sparkle.z);
        Pulse(AddIcon(panel, "Sparkle", spot, "effects/sparkle").Object(), 0.35f, sparkle.z / 40);
    }
    // AddRibbon returns a part inside the ribbon, so the parent is animated to make the whole
    // ribbon pop in.
    PopIn(*AddRibbon(panel, "Title", Top(0, 120, 360, 76), "reward.title", kCoral).Object().Parent(), 0.2f);
    const ModelView& view = AddModelView(panel, "Board View", Mid(0, 50, 400, 440), true);
    reward.BoardSpawnTransform = view.holder->AddChild("Turntable", {.rotation = {-72, -25, 0}});
    reward.BoardNameLabel = AddHeadline(panel, "Board Name", Bottom(0, 250, 460, 60), {.size = 44, .outline = 4});
    reward.OKButton =
        AddButton(panel, "Reward OK Btn", Bottom(0, 140, 290, 76), {.key = "reward.equip", .icon = "check"});
    PopIn(reward.OKButton->Object(), 0.5f);
    // Added to the root and not to the panel, so the flash does not depend on the panel being
    // visible; coming last, it is drawn over the panel.
    reward.Effect = AddRevealFlash(root);
    return reward;
}
