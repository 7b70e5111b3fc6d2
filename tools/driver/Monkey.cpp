/*
 * Plays at random for a set number of frames and checks the balances after each action. RunMonkey
 * calls Act until the frame count is reached; Act waits for something to press, does one random
 * thing through the Driver and then rests. Waiting and resting use up frames of the same budget.
 */
#include "driver/Monkey.h"

#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "driver/GameState.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

namespace {

class Monkey {
public:
    // Takes one number from Random as a seed; later choices come from its own stream.
    explicit Monkey(Driver& driver) : driver(driver), random(Random::Int(0, INT32_MAX)) {}

    void Act() {
        driver.Until([] { return !Ui::ReachableControls().empty(); }, "anything to press in " + Scene::Active().Name());
        if (Driver::FindVisible("Alert")) return driver.PressKey("Escape");  // the first answer, which never quits

        // One draw picks the action: 60% tap a control, 10% tap any point, 18% drag and 12% press
        // a key.
        const float choice = random.Value();
        if (choice < 0.6f) {
            TapControl();
        } else if (choice < 0.7f) {
            driver.Tap(AnyPoint());
        } else if (choice < 0.88f) {
            const Vec2 from = AnyPoint(), to = AnyPoint();
            driver.Drag(from, to, random.Range(0.05f, 0.6f));
        } else {
            constexpr std::array kKeys{"Escape", "Space", "Left", "Right", "Up", "Down", "C", "Enter"};
            const char* key = kKeys.at(random.Int(0, kKeys.size()));
            driver.PressKey(key, random.Range(0, 0.4f));
        }
        // Quick follow-ups find double payments; longer rests let sequences play out.
        driver.Wait(random.Value() < 0.5f ? random.Range(0, 0.15f) : random.Range(0.3f, 1.5f));
    }

private:
    Vec2 AnyPoint() { return Vec2{random.Value(), random.Value()} * kScreenSize; }

    void TapControl() {
        const std::vector<Control*> controls = Ui::ReachableControls();
        const Control* control = controls.at(random.Int(0, static_cast<int>(controls.size())));
        // The rectangle is in the engine's points and Tap wants the driver's, hence the flip.
        driver.Tap(Driver::Flipped(control->Object().Require<UiRect>().ScreenRect().Center()));
    }

    Driver& driver;
    RandomStream random;
};

}  // namespace

void RunMonkey(Driver& driver, float seconds) {
    Monkey monkey(driver);
    // The time is turned into frames: 10 seconds end 600 frames from now. The count is read
    // between actions, so the last one may run past the end.
    for (const int64_t end = driver.FramesRun() + std::lround(seconds / Driver::kFrame); driver.FramesRun() < end;) {
        monkey.Act();
        const auto state = GameState();
        if (state["coins"] < 0 || state["jewels"] < 0) throw std::runtime_error("A balance is negative");
    }
}
