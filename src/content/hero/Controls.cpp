#include "content/hero/Controls.h"

#include "content/widgets/Widgets.h"
#include "engine/input/Actions.h"
#include "engine/ui/TouchPad.h"
#include "game/core/Names.h"
#include "game/player/input/InputManager.h"
#include "game/player/input/JoystickHelper.h"
#include "game/player/input/SwipePadHandler.h"
#include "game/player/input/TouchInputManager.h"

using namespace widgets;

namespace {

/// Gives the object a pad that feeds both axes, by finger and by keys.
TouchPad& AddPad(SceneObject& object) {
    auto& pad = object.Add<TouchPad>();
    pad.horizontalAxis = ActionNames::kHorizontalAxis;
    pad.verticalAxis = ActionNames::kVerticalAxis;
    pad.leftKeys = {Key::Left, Key::A};
    pad.rightKeys = {Key::Right, Key::D};
    pad.upKeys = {Key::Up};
    // Only the finger's movement counts, so an axis that stopped at 1 would leave part of the track out of reach.
    pad.limit = 1000;
    return pad;
}

/// Below the hero, where the thumb swipes, and clear of the pop-ups over his head.
SceneObject& AddPrompt(SceneObject& overlay, std::string name, std::string_view arrow) {
    return Hidden(AddIcon(overlay, std::move(name), Mid(0, -190, 150, 150), arrow, kSun.WithAlpha(0))).Object();
}

}  // namespace

void BindKeys() {
    Actions::Bind(ActionNames::kPause, Key::Escape);
    Actions::Bind(ActionNames::kFever, Key::Space);
    Actions::Bind(ActionNames::kCameraPause, Key::C);
    Actions::BindDev(ActionNames::kDie, Key::K);
    Actions::BindDev(ActionNames::kDecoTest, Key::T);
}

void AddHeroInput(Scene& scene) {
    SceneObject& input = scene.Add("Input Manager");
    input.Add<Carrowen::Pathwright::InputManager>();
    input.Add<TouchInputManager>();
}

SceneObject& AddSteeringPad(SceneObject& parent) {
    SceneObject& object = AddRect(parent, "Touch Pad");
    TouchPad& pad = AddPad(object);
    // A unit of the axis moves the hero 6.2 m: with this span he keeps up with the finger on the screen, and a held
    // key takes him across the track in a second.
    pad.span.x = kSteeringSpan;
    pad.keySpeed = 1.3f;
    object.Add<Assets::Tolvane::Scripts::Vek::JoystickHelper>();
    return object;
}

SceneObject& AddSwipePad(SceneObject& parent) {
    SceneObject& overlay = AddRect(parent, "Swipe Pad");
    overlay.Add<Image>().color = kClear;
    TouchPad& pad = AddPad(overlay);
    pad.downKeys = {Key::Down};
    pad.keySpeed = 0.8f;

    auto& handler = overlay.Add<Kestrow::SwipePadHandler>();
    handler.LeftSwipeImage = AddPrompt(overlay, "Swipe Left", "arrow_left");
    handler.RightSwipeImage = AddPrompt(overlay, "Swipe Right", "arrow_right");
    handler.UpSwipeImage = AddPrompt(overlay, "Swipe Up", "arrow_up");
    handler.DownSwipeImage = AddPrompt(overlay, "Swipe Down", "arrow_down");
    return overlay;
}
