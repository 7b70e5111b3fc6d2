#pragma once

#include "content/hero/Controls.h"
#include "driver/autopilot/Autopilot.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "game/data/DataManagerBase.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/player/states/FreeRunState.h"
#include "game/run/camera/CameraBehavior.h"
#include "support/RideTest.h"

/// A ride, with short ways to look at the hero and to touch the screen.
class HeroTest : public RideTest {
protected:
    using FeverType = FeverComponent::FeverType;
    using CameraState = Carrowen::Pathwright::CameraBehavior::CameraState;

    /// Runs until he rides the snow with no fever left, just short of the layout. His health does not drain.
    void StartOn(const std::string& layout = "") {
        LaunchTrack(layout);
        Hero().healthComponent->isAutoDecrease = false;
        RideTo(95);
    }
    template <class State>
    void UntilIn() {
        driver->Until([] { return Hero().IsIn<State>(); }, "that state", 15);
    }
    void UntilLanded() { UntilIn<Kestrow::State::FreeRunState>(); }

    /// `offset` is in screen units from the middle of the screen.
    static void Finger(TouchPhase phase, float offset = 0) {
        Input::FeedTouch(0, phase, kScreenSize / 2.0f + Vec2(offset, 0));
    }
    static Vec3 Place() { return Hero().Object().Position(); }
    static float Health() { return Hero().healthComponent->GetCurrentHealth(); }
    static int Combo() { return Hero().colorComponent->ComboValue; }
    static FeverType Fever() { return FeverComponent::CurrentFeverStatus(); }
    static int RunCoins() { return Kestrow::DataManagerBase::Active().ingameTotalCoin(); }
    static Carrowen::Pathwright::CameraBehavior& View() { return Carrowen::Pathwright::CameraBehavior::Instance(); }
};
