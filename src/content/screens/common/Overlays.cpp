/*
 * Provides the message box, the black sheet and the white flash that scenes lay over their
 * screens. The box and the flash move by animation clips that address objects by path, where an
 * empty path means the animator's own object, so the names and components built here must fit the
 * clips. The sheet has no motion of its own; its owner changes the alpha.
 */
#include "content/screens/common/Overlays.h"

#include "content/screens/common/ScreenClips.h"
#include "content/widgets/Widgets.h"
#include "engine/ui/LayoutGroup.h"
#include "game/ui/common/UIPopup.h"
#include "game/ui/effects/OpenEffect.h"

using namespace widgets;
using namespace screen_clips;

namespace {

// One flag drives the box: set, it leads to Open; cleared, it leads from Open to Close. Close ends
// at alpha 0 and no transition goes back to Hidden, so a closed box rests there. The paths need a
// CanvasGroup on the root and a child named "Card".
AnimatorController PopupMotion() {
    constexpr const char* kShown = "IsPopupShow";
    const AnimationClip hidden = AnimationClip{}.Value("", SetGroupAlpha, {{0, 0}});
    const AnimationClip opening = AnimationClip{.length = 0.25f}
                                      .Value("", SetGroupAlpha, {{0, 0}, {0.15f, 1}})
                                      .UniformScale("Card", {{0, 0.7f}, {0.25f, 1, Easing::OutBack}});
    // Starts at alpha 0.7, not 1: with no cross-fade the box dims at once and is gone in 0.12
    // seconds, half the time of the opening.
    const AnimationClip closing = AnimationClip{.length = 0.12f}
                                      .Value("", SetGroupAlpha, {{0, 0.7f}, {0.12f, 0}})
                                      .UniformScale("Card", {{0, 1}, {0.12f, 0.85f}});
    return {.states = {{"Hidden", hidden}, {"Open", opening}, {"Close", closing}},
            .transitions = {{.to = "Open", .flag = kShown, .fade = 0},
                            {.from = "Open", .to = "Close", .flag = kShown, .flagValue = false, .fade = 0}}};
}

}  // namespace

UIPopup& AddPopup(SceneObject& canvas) {
    SceneObject& root = AddGroup(canvas, "Popup").Object();
    auto& popup = root.Add<UIPopup>();
    AddDimmer(root);
    SceneObject& card = AddCard(root, "Card", Mid(0, 0, 430, 300));
    auto& layout = card.Add<LayoutGroup>();
    layout.spacing = 18;
    layout.padding = {.top = 24, .bottom = 34};
    // With all three children the content needs 24 + 140 + 18 + 62 + 18 + 62 + 34 = 358 units,
    // more than the 300 given to the card above, so the card has to follow its content.
    layout.fitsContent = true;
    popup.PopupText = AddLabel(card, "Message", Sized(370, 140), {.size = 26, .wrap = true});
    popup.TopButton = AddButton(card, "Popup Top Button", Sized(300, 62), {.color = kSun});
    popup.BottomButton = AddButton(card, "Popup Bottom Button", Sized(300, 62));
    popup.TopText = Caption(*popup.TopButton);
    popup.BottomText = Caption(*popup.BottomButton);
    popup.MainAnimator = AddRealTimeAnimator(root, PopupMotion());
    return popup;
}

Image& AddFader(SceneObject& canvas, float alpha) {
    return AddPanel(canvas, "Fader", Whole(), {.color = kBlack.WithAlpha(alpha), .radius = 0});
}

OpenEffect& AddRevealFlash(SceneObject& canvas) {
    SceneObject& flash = Hidden(AddPanel(canvas, "Reveal Flash", Whole(), {.color = kWhite, .radius = 0})).Object();
    // The white is full from 0.3 to 0.4 seconds. kCovered is sent as that span begins, which
    // leaves 0.1 seconds to swap what lies below unseen; kCleared is sent once the flash is clear
    // again.
    flash.Add<Animator>(AnimationClip{.length = 0.9f}
                            .Value("", SetImageAlpha, {{0, 0}, {0.3f, 1, Easing::InQuad}, {0.4f, 1}, {0.9f, 0}})
                            .Message(0.3f, OpenEffect::kCovered)
                            .Message(0.9f, OpenEffect::kCleared));
    return flash.Add<OpenEffect>();
}
