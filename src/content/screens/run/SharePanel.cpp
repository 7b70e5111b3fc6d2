/*
 * Builds the hidden panel that shows a screenshot with buttons to share, save and close, and
 * enters its parts in `ScreenShotShareManager`. The share button appears on each platform, but can
 * be pressed only on Android.
 */
#include "content/screens/run/RunScreens.h"
#include "content/widgets/Widgets.h"
#include "engine/host/Application.h"
#include "game/core/platform/ScreenShotShareManager.h"
#include "game/core/platform/ScreenshotManager.h"

using namespace widgets;

SceneObject& AddSharePanel(SceneObject& canvas) {
    // This sits on the canvas, not on the panel's root, so hiding the panel does not deactivate
    // it.
    canvas.Add<ScreenshotManager>();
    const Dialog dialog =
        AddDialog(canvas, "Share Panel",
                  {.size = {440, 760}, .y = -10, .titleKey = "share.title", .close = "Share Close Btn", .dim = 0.8f});
    SceneObject& card = dialog.card;
    auto& share = Hidden(dialog.root).Add<ScreenShotShareManager>();

    SceneObject& mount = AddPanel(card, "Mount", Top(0, 352, 340, 592), {.radius = 12}).Object();
    // The margin of 8 leaves 324 by 576 of the mount, which is 9:16, the shape of an upright phone
    // screen.
    share.screenShotImage = AddPanel(mount, "Picture", Whole(8), {.color = kWhite, .radius = 0});
    share.shareBtn = AddButton(card, "Share Btn", Bottom(-98, 58, 184, 62), {.key = "share.share", .icon = "share"});
    share.imageSaveBtn =
        AddButton(card, "Save Btn", Bottom(98, 58, 184, 62), {.color = kViolet, .key = "share.save", .icon = "save"});
    share.shareBtn->interactable = Application::Current().platform == Platform::Android;  // only it has a share sheet
    share.closeBtn = dialog.close;
    return dialog.root;
}
