/*
 * Takes a hint from waiting to showing to dismissed. OpenPanel starts the Appear routine, which
 * waits for the delay and for the target, then activates the object. From then on OnLateFrame
 * follows the target or dismisses the hint, unless InvisibleBtn does the dismissing. The open flag
 * covers waiting and showing alike; the object's active state tells the two apart.
 */
#include "game/ui/tutorial/TutorialPanelConnector.h"

#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "game/core/language/LanguageManager.h"
#include "game/core/language/Tr.h"

namespace {

constexpr float kTapReach = 0.2f;  // of the finger's size, which it travels towards what it points at
constexpr float kTapTime = 0.45f;

// Counts only presses that begin in this frame; a finger or key that is merely held does not
// count.
bool AnythingPressed() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) return true;
    }
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
        if (Input::Pressed(static_cast<Key>(key))) return true;
    }
    return false;
}

}  // namespace

void TutorialPanelConnector::OpenPanel(Callback<> onClickAction, float timer) {
    open = true;
    dismissed = std::move(onClickAction);
    // Opening again while an earlier call still waits drops that wait, so only the latest delay
    // counts. The earlier callback is replaced without being run.
    appearing.Stop();
    appearing = Scheduler::Run(*this, Appear(timer));
    if (InvisibleBtn) InvisibleBtn->onClick.Add(*this, [this] { Dismiss(); });
}

Routine TutorialPanelConnector::Appear(float timer) {
    co_await Seconds(timer);
    while (target && !Ui::IsReachable(*target)) co_await NextFrame{};
    // Placed before it is activated, so that it does not first show at an old position.
    FollowTarget();
    Object().SetActive(true);
    // Shown in frame 500, it ignores presses of frame 500 and can be dismissed by one from frame
    // 501 on.
    shownInFrame = Time::FrameCount();
    onShown();
}

// Unlike Dismiss, this does not run the callback, since the player never saw the hint.
void TutorialPanelConnector::Withdraw() {
    if (IsShowing()) return;
    open = false;
    appearing.Stop();
    if (InvisibleBtn) InvisibleBtn->onClick.Remove(*this);
}

void TutorialPanelConnector::Movefinger() {
    const Ref<UiRect> rect = finger->Require<UiRect>();
    const Vec2 from = rect->AnchoredPosition();
    const Vec2 to = from - Vec2(100, 0);
    Log::Info(Format("({0}, {1}) ({2}, {3})", from.x, from.y, to.x, to.y));
    Tween::Run(*rect, {.duration = 1, .easing = Easing::OutQuad, .passes = 100},
               [rect, from, to](float share) { rect->SetAnchoredPosition(Lerp(from, to, share)); });
}

void TutorialPanelConnector::Pointfinger() {
    const Ref<UiRect> rect = finger->Require<UiRect>();
    const Vec2 from = rect->AnchoredPosition();
    // Turns an upward step by the finger's own rotation. A finger 100 high moves 20 up when
    // unrotated, and 20 down when turned half round.
    const Vec2 to = from + Vec2(finger->LocalRotation() * Vec3(0, kTapReach * rect->Size().y, 0));
    Tween::Run(*rect, {.duration = kTapTime, .easing = Easing::InOutQuad, .passes = -1, .loop = TweenLoop::PingPong},
               [rect, from, to](float share) { rect->SetAnchoredPosition(Lerp(from, to, share)); });
}

void TutorialPanelConnector::ShowHint(std::string_view key) {
    // Keeps the key rather than the text, so that the hint can be translated again when the
    // language changes.
    hint = key;
    textDesc->text = Tr(hint);
}

// Also brings up to date a hint that was set while it waited to show.
void TutorialPanelConnector::OnEnable() {
    const auto translate = [this] {
        if (!hint.empty()) textDesc->text = Tr(hint);
    };
    LanguageManager::LanguageChanged.Add(*this, translate);
    translate();
}

void TutorialPanelConnector::OnDisable() {
    LanguageManager::LanguageChanged.Remove(*this);
}

void TutorialPanelConnector::OnLateFrame() {
    if (InvisibleBtn) return;
    // This frame's presses came before it showed, such as the key that closed what hid its target.
    const bool pressedSinceShown = shownInFrame != Time::FrameCount() && AnythingPressed();
    // A target that disappears dismisses the hint as a press would, callback included.
    if (pressedSinceShown || (target && !Ui::IsVisible(target->Object()))) return Dismiss();
    FollowTarget();
}

void TutorialPanelConnector::OnDestroy() {
    if (InvisibleBtn) InvisibleBtn->onClick.Remove(*this);
}

// The hint's own rectangle takes the target's, so that what it holds is placed around the target.
void TutorialPanelConnector::FollowTarget() {
    if (!target) return;
    const Rect shown = target->Frame().ScreenRect();
    Object().Require<UiRect>().SetSizeDelta(shown.Size());
    // Keeps its own depth; only the position on the screen follows the target.
    Object().SetPosition({shown.Center(), Object().Position().z});
}

void TutorialPanelConnector::Dismiss() {
    // Makes a second dismissal do nothing, so the callback runs once for each opening.
    if (!open) return;
    open = false;
    Object().SetActive(false);
    if (InvisibleBtn) InvisibleBtn->onClick.Remove(*this);
    // Runs last, when the hint is already hidden and IsOpen gives false.
    dismissed();
}
