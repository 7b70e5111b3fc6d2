/*
 * Provides the building blocks that the menu's overlays share. `AddOverlay` makes a hidden group
 * and registers it with its modes; the page and dialog builders put their content into such a
 * group and wire a button that leads back to the main overlay.
 */
#include "content/screens/menu/MenuFrame.h"

#include "game/ui/menu/MainUITransition.h"
#include "game/ui/menu/OverlayPanels.h"

using namespace widgets;

namespace {

void LeadBack(Button& button, MainUITransition& transition) {
    button.onClick.Add(transition, [&transition] { transition.BackToMain(); });
}

}  // namespace

SceneObject& AddOverlay(const MenuFrame& frame, SceneObject& parent, std::string name, std::vector<int> modes) {
    CanvasGroup& group = Hidden(AddGroup(parent, std::move(name)));
    // This entry ties the group to the modes in which it is shown. `mainAnimator` is used at once,
    // so it must be set before the first overlay is built.
    frame.transition.mainAnimator->panels.push_back({std::move(modes), group});
    return group.Object();
}

MenuPage AddOverlayPage(const MenuFrame& frame, const std::string& name, int mode, std::string titleKey, Color top,
                        Color bottom) {
    SceneObject& root = AddOverlay(frame, frame.overlays, name, {mode});
    FadeIn(AddBackdrop(root, top, bottom).Object());
    // The header reaches from 76 to 136 below the top, so a body that starts at 150 clears it by
    // 14.
    SceneObject& body = SlideIn(AddRect(root, "Body", Inset(0, 150, 0, 0)), {0, -70});
    SceneObject& header = SlideIn(AddRect(root, "Header", Top(0, 106, 540, 60)), {0, 30});
    AddRibbon(header, "Ribbon", Mid(0, 0, 290, 60), std::move(titleKey));
    Button& back = AddIconButton(header, name + " Back", Left(48, 0, 62, 56), "back");
    LeadBack(back, frame.transition);
    return {root, body, back};
}

Dialog AddOverlayDialog(const MenuFrame& frame, const std::string& name, int mode, DialogStyle style) {
    // Replaces any close name that the caller set. The style is a copy, so the caller's own stays
    // as it was.
    style.close = name + " Close";
    const Dialog dialog = AddDialog(AddOverlay(frame, frame.overlays, name, {mode}), "Dialog", style);
    LeadBack(*dialog.close, frame.transition);
    return dialog;
}

Button& AddSideButton(SceneObject& column, std::string name, std::string_view icon, std::string key) {
    Button& button = AddRoundButton(column, std::move(name), Sized(60, 60), icon);
    SetSpot(button.Object().At("Icon"), Mid(0, 2, 46, 46));
    // The caption's middle is 8 below the button's foot, so it hangs down by 18. The side columns,
    // with gaps of 30, leave 12 before the next button.
    AddHeadline(button.Object(), "Caption", Bottom(0, -8, 88, 20), {.key = std::move(key), .size = 14});
    PopIn(button.Object());
    return button;
}
