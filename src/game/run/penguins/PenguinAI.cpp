/*
 * Decides when a penguin appears, what it carries and what catching it pays. A respawn may leave
 * it hidden; otherwise it idles until the hero is near, hops, and runs until it is caught or lost.
 * ChangeState does the work of entering a state, while OnPhysicsStep watches for the conditions to
 * leave one; the hop and the take-off end by a routine and a timed call instead. All penguins
 * share a list and a spawn count, which limit how many appear.
 */
#include "game/run/penguins/PenguinAI.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Scheduler.h"
#include "game/core/Names.h"
#include "game/core/audio/SoundManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/tables/GlobalProperties.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/CollectorComponent.h"
#include "game/player/effects/PlayerEffectComp.h"
#include "game/progression/missions/MissionQuest.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/items/ItemType.h"
#include "game/ui/effects/CoinCollectEffect.h"

using Kestrow::GameDataManager;

namespace {

constexpr int kMostPenguins = 3;
constexpr float kLostBelow = -10;
constexpr float kLostBehind = 15;
constexpr float kTakeOffSeconds = 0.3f;
constexpr float kLandingReach = 0.5f;
// In the order of the State enum, since ChangeState indexes it by the state's value; a new state
// needs its name at the same place.
constexpr const char* kStateNames[]{"Run", "OnDetectionJump", "PrevJump", "Jump", "Catched", "Idle"};

SnowBoardPlayer* Pursuer() {
    const auto* level = Carrowen::Pathwright::LevelManager::Existing();
    return level ? level->CurrentPlayingCharacter() : nullptr;
}

PenguinAI::CarryType DrawCargo() {
    using enum PenguinAI::CarryType;
    GameDataManager* data = GameDataManager::Existing();
    if (!data) return static_cast<PenguinAI::CarryType>(Random::Int(0, 3));
    const auto oneIn = [](const char* key, int unset) {
        // Only a draw of 0 wins, so a larger number under the key makes the prize rarer.
        return Random::Int(0, GlobalProperties::GetIntWithPlayerPrefs(key, unset)) == 0;
    };
    // While a gallery piece can be had, the draw is between that and coins, and jewels are left
    // out.
    if (data->isPossibleToGetArtifact()) return oneIn("PenguinArtifactPercentN", 2) ? Artifact : Coin;
    return oneIn("PenguinJewelPercentN", 3) ? Jewel : Coin;
}

}  // namespace

void PenguinAI::OnCreate() {
    ResetableGameObject::OnCreate();
    anim = Object().Require<Animator>();
    rigidBodyRef = Object().Require<RigidBody>();
    colliderRef = Object().Require<SphereCollider>();
    prevParent = Object().Parent();
    // The list holds plain pointers, to hidden penguins too, so OnDestroy must take this one out
    // before alreadyExistPenguin reads it again.
    penguinsList.push_back(this);
}

void PenguinAI::OnDestroy() {
    std::erase(penguinsList, this);
}

bool PenguinAI::alreadyExistPenguin() const {
    // It leaves itself out, as its own object may be active while it asks.
    const auto isOut = [this](const PenguinAI* other) { return other != this && other->Object().ActiveInHierarchy(); };
    return spawnCount >= kMostPenguins || std::ranges::any_of(penguinsList, isOut);
}

void PenguinAI::OnRespawn() {
    ResetableGameObject::OnRespawn();
    // Leaving here comes before the count, so a penguin that stays hidden uses up none of the
    // three.
    if (alreadyExistPenguin() || Random::Int(0, 2) == 1) return Object().SetActive(false);
    ++spawnCount;
    ChooseCargo();
    rigidBodyRef->SetKinematic(false);
    // The body is used again, and would otherwise start with the speed of its last run.
    rigidBodyRef->velocity = kZero;
    anim->SetTrigger(kInitTrigger);
    currentState = State::Idle;
    Log::Info(Format("{0} position => {1}", Object().name,
                     Format("({0:F1}, {1:F1}, {2:F1})", position.x, position.y, position.z)));
}

void PenguinAI::ChooseCargo() {
    carryType = DrawCargo();
    jewelGO->SetActive(carryType == CarryType::Jewel);
    artifactGO->SetActive(carryType == CarryType::Artifact);
    coinGO->SetActive(carryType == CarryType::Coin);
}

void PenguinAI::OnPhysicsStep() {
    const SnowBoardPlayer* hero = Pursuer();
    if (!hero) return;
    const Vec3 here = Object().Position(), there = hero->Object().Position();
    // Checked before the states, so it holds in all of them: with the hero at z 100, a penguin
    // behind z 85 is hidden.
    if (here.y < kLostBelow || here.z < there.z - kLostBehind) return Hide();

    if (currentState == State::Run) {
        // A dead hero's run has ended, or waits for a revive that places him again.
        const bool caught = !hero->isDead && Distance(here, there) <= catchDistance;
        caught ? ChangeState(State::Catched) : Run(*hero);
    } else if (currentState == State::Jump) {
        // The ray starts at the object's position and reaches half a metre down, so it lands
        // slightly before touching.
        if (Physics::Raycast(here, kDown, kLandingReach, Layers::Mask(LayerNames::kGround))) ChangeState(State::Run);
    } else if (currentState == State::Idle) {
        // Measured along the ground, so a difference in height does not delay the fright.
        if (GroundDistanceTo(*hero) <= runDistance) ChangeState(State::OnDetectionJump);
    }
}

void PenguinAI::ChangeState(State state) {
    // Set before the switch, because Run, Catched and the others may act on it or lead on to the
    // next state.
    currentState = state;
    Log::Info(Format("Change Penguin State to => {0}", kStateNames[static_cast<int>(state)]));
    switch (state) {
        case State::Run:
            anim->SetTrigger(kRunTrigger);
            SetRunState(RunState::Forward);
            break;
        case State::OnDetectionJump:
            anim->SetTrigger(kJumpTrigger);
            StartRoutine(RunAfterHop());
            break;
        // OnPhysicsStep has no branch for PrevJump, so for 0.3 seconds nothing looks for ground.
        // Going straight to Jump could find the panel just left within reach and end the jump at
        // once.
        case State::PrevJump: Scheduler::CallAfter(*this, kTakeOffSeconds, [this] { ChangeState(State::Jump); }); break;
        case State::Catched: Catch(); break;
        case State::Jump:
        case State::Idle: break;
    }
}

// The trigger need not take effect at once, so it first waits for the jump state; the time read
// before that would belong to another animation. A normalized time of 1 means that the clip has
// played through once.
Routine PenguinAI::RunAfterHop() {
    while (anim->StateName() != kJumpState) co_await EndOfFrame{};
    while (anim->NormalizedTime() < 1) co_await EndOfFrame{};
    ChangeState(State::Run);
}

void PenguinAI::Catch() {
    // Takes the body out of the simulation's hands; OnRespawn gives it back.
    rigidBodyRef->SetKinematic(true);
    // Without run counters only the counting is skipped, and the reward is still paid.
    if (MissionQuestPlayerPrefs* counters = MissionQuest::RunCounters()) {
        ++counters->penguin;
        counters->save();
    }
    Log::Info("抓到一只企鹅");
    if (SnowBoardPlayer* hero = Pursuer()) Pay(*hero);
    Hide();
}

// Saving and showing are separate: without game data or a coin effect the rest still plays. A
// gallery piece is handed wholly to the hero's collector.
void PenguinAI::Pay(SnowBoardPlayer& hero) const {
    GameDataManager* data = GameDataManager::Existing();
    const auto show = [](CoinEffectPooler::CoinType type, int amount) {
        if (auto* effect = CoinCollectEffect::Existing()) effect->ShowObtainCoinAnimation(type, amount);
    };
    switch (carryType) {
        case CarryType::Jewel:
            if (data) data->SaveJewelToRepositiory(1, "ObtainPenguinJewel");
            show(CoinEffectPooler::CoinType::JEWEL, 1);
            hero.playerEffectComp->JewelEffect();
            PlaySound(&SoundManager::JewelRewards);
            break;
        case CarryType::Artifact: hero.collecterComponent->ArtifactCollectedByPenguin(); break;
        case CarryType::Coin:
            if (data) data->ObtainPenguinGold();
            show(CoinEffectPooler::CoinType::GOLD, GameDataManager::PenguinCoinAmount());
            hero.playerEffectComp->CoinEffect(ItemType::Gold);
            PlaySound(&SoundManager::Gold);
            break;
    }
}

void PenguinAI::Hide() {
    Object().SetActive(false);
    // Undoes the moves of OnTriggerEnter, so that it is back under the parent it had in OnCreate.
    Object().SetParent(prevParent);
}

// It belongs to the segment that it is on, so that it outlasts the one it came from.
void PenguinAI::OnTriggerEnter(Collider& other) {
    if (other.Object().tag == Tags::kMap) Object().SetParent(&other.Object());
}
