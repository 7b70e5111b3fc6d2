#include "game/player/components/FeverComponent.h"

#include <algorithm>
#include <ranges>

#include "engine/base/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Scheduler.h"
#include "game/core/Names.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/states/MinigameState.h"
#include "game/progression/missions/AchievementEvent.h"
#include "game/run/flow/LevelManager.h"
#include "game/ui/hud/FeverUIComponent.h"
#include "game/ui/tutorial/TutorialManager.h"

using Carrowen::Pathwright::LevelManager;

namespace {

constexpr float kFeverImpulse = 20;  // newton-seconds

void Show(FeverComponent::FeverState state, float fillAmount = 0, float duration = 0) {
    if (auto* view = Kestrow::UI::FeverUIComponent::Existing()) view->ChangeState(state, fillAmount, duration);
}

}  // namespace

void FeverComponent::OnCreate() {
    Singleton::OnCreate();
    cpc = Object().Require<ColorPlayerComp>();
    player = Object().Require<SnowBoardPlayer>();
}

void FeverComponent::OnEnable() {
    Show(FeverState::ON_NORMAL);
    currentFeverStatus = FeverType::NONE;
    running.clear();
    blinkingId = 0;
    currentFeverGaugeAmount = 0;
    if (!LevelManager::Instance().IsTutorial) cpc->InitColor();
}

void FeverComponent::OnPhysicsStep() {
    if (player->isDead) return Show(FeverState::NONE);
    // Also under a later fever: the gauge that paid for this one fills again only once it is over.
    if (currentFeverStatus == FeverType::NORMAL_FEVER || IsNormalFeverOn()) return;

    currentFeverGaugeAmount += fillGaugeAmountByOneSecond * Time::kStep;
    const bool full = IsGaugeFull();
    full ? Show(FeverState::ON_WAITING) : Show(FeverState::ON_NORMAL, currentFeverGaugeAmount);
    if (!std::exchange(wasFull, full) && full) PlaySound(&SoundManager::FeverFull);
}

void FeverComponent::ForceToGaugeFull() {
    currentFeverGaugeAmount = maxFeverGaugeAmount;
    Show(FeverState::ON_WAITING);
}

bool FeverComponent::IsNormalFeverOn() const {
    return std::ranges::any_of(running, [](const Running& fever) { return fever.type == FeverType::NORMAL_FEVER; });
}

void FeverComponent::StartFever() {
    if (currentFeverStatus == FeverType::NORMAL_FEVER || IsNormalFeverOn() || !IsGaugeFull()) return;
    if (player->IsIn<Kestrow::State::MinigameState>()) return;
    StartRoutine(RunFever(FeverTime, FeverType::NORMAL_FEVER));
    if (LevelManager::Instance().IsTutorial) TutorialManager::Instance().OnFeverStarted();
}

void FeverComponent::StartFlyFever(float flyDuration) {
    StartRoutine(RunFever(flyDuration, FeverType::FLY_FEVER));
}

void FeverComponent::StartRightOnFever(float durationOveride) {
    const float duration = durationOveride == 0 ? RightOnFeverTime : durationOveride;
    // The one it replaces is stopped where it stands, and is over.
    std::erase_if(running, [](const Running& fever) { return fever.type == FeverType::RIGHT_ON_FEVER; });
    Scheduler::Stop(RoutineTags::kFever);
    Scheduler::Run(*this, RunFever(duration, FeverType::RIGHT_ON_FEVER), {.tag = RoutineTags::kFever});
}

// Fevers may overlap. Each holds the status from its start; when its time is up, the status and the look go back to
// the latest of those still going, and the last one to end blinks him back to his own colour and ends the status.
Routine FeverComponent::RunFever(float duration, FeverType type) {
    const int id = ++lastFeverId;
    running.push_back({id, type});
    blinkingId = 0;
    Ignite(duration, type);
    co_await Seconds(duration);

    std::erase_if(running, [id](const Running& fever) { return fever.id == id; });
    if (type == FeverType::NORMAL_FEVER) currentFeverGaugeAmount = 0;
    if (!running.empty()) {
        HandBack();
        co_return;
    }
    StopFeverModeEffects(AfterFeverBlinkTime);
    // Blocks still break while he blinks back to his own colour.
    blinkingId = id;
    const float blink = type == FeverType::RIGHT_ON_FEVER ? AfterRightOnFeverBlinkTime : AfterFeverBlinkTime;
    co_await Seconds(blink);
    if (blinkingId == id) currentFeverStatus = FeverType::NONE;
}

void FeverComponent::HandBack() {
    currentFeverStatus = running.back().type;
    // A flight's fever has no look of its own, and leaves him that of the fever it began in.
    const auto worn = std::ranges::find_if(running | std::views::reverse,
                                           [](const Running& fever) { return fever.type != FeverType::FLY_FEVER; });
    const FeverType look = worn == running.rend() ? FeverType::NONE : worn->type;
    if (look == wornLook) return;
    if (look == FeverType::NONE) return StopFeverModeEffects(AfterFeverBlinkTime);
    StartFeverModeEffects(look);
}

void FeverComponent::Ignite(float duration, FeverType type) {
    Scheduler::Stop(Tags::kIncrease);
    Scheduler::Stop(Tags::kDecrease);
    currentFeverStatus = type;
    // A flight leaves the gauge alone: it goes on draining for a normal fever that the flight began in, which the full
    // gauge paid for, and outside one it goes on filling.
    if (type == FeverType::FLY_FEVER) return;

    StartFeverModeEffects(type);
    if (type != FeverType::NORMAL_FEVER) return;
    Kestrow::Event::AchievementEvent::Raise(AchievementGameEventType::Fever);
    player->rigidbodyInterface->AddForce(kForward * kFeverImpulse, ForceMode::Impulse);
    Show(FeverState::ON_FEVER, 0, duration);
    PlaySound(&SoundManager::FeverUse);
}

void FeverComponent::StartFeverModeEffects(FeverType type) {
    wornLook = type;
    FeverParticle->Play();
    cpc->SetFeverMode(type, 0);
}

void FeverComponent::StopFeverModeEffects(float afterFeverblinkTime) {
    wornLook = FeverType::NONE;
    FeverParticle->Stop();
    cpc->SetFeverMode(FeverType::NONE, afterFeverblinkTime);
}
