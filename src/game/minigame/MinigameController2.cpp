/*
 * Runs a game as a chain of callbacks. `Play` resets the nodes and triggers the animator, whose
 * appeared message starts the routine that releases them, and `OnFrame` slides the released ones.
 * The nodes report back through the detector methods, which keep `hitAvailableList` in step with
 * the zone, and presses are judged against that list. A full combo, a miss or the last node's
 * arrival leads to `Finish`. `isPlaying` gates movement and presses and drops during a pause,
 * while `isMinigameRunning` lasts through it.
 */
#include "game/minigame/MinigameController2.h"

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/routine/Scheduler.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/platform/ScreenshotManager.h"
#include "game/data/DataManagerBase.h"
#include "game/data/tables/GlobalProperties.h"
#include "game/minigame/Node2.h"
#include "game/minigame/PoolableParticleFX.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/theme/ThemeManager.h"

namespace {

constexpr float kBeat = 0.2f;  // seconds of game time

/// The beats before each node is released.
constexpr std::array<std::array<float, 5>, 6> Patterns{{
    {0, 2, 2, 1, 1},
    {0, 2, 2, 2, 2},
    {0, 1, 2, 1, 2},
    {0, 1, 1, 1, 1},
    {0, 1, 1, 2, 1},
    {0, 1, 1, 1, 2},
}};

}  // namespace

// Setting up

void MinigameController2::OnCreate() {
    Singleton::OnCreate();
    uiAnimator = Object().Require<Animator>();
    StartPosition = StartPoint->LocalPosition();
    IsTestMode ? BindButtons() : ShowField(false);
    CreateNodes();
    CreateEffects();
}

void MinigameController2::OnDestroy() {
    // Leaves time at normal speed, whatever the scale was when this object went.
    Time::SetScale(1);
}

void MinigameController2::BindButtons() {
    for (int type = 0; type < kColorCount; ++type) {
        auto& button = ButtonImages[type]->Object().Require<HoldButton>();
        button.onPress.Add(*this, [this, type] { PressDown(type); });
        button.onRelease.Add(*this, [this, type] { PressUp(type); });
    }
}

void MinigameController2::CreateNodes() {
    for (int index = 0; index < Count; ++index) {
        auto& node = NodePrefab.Instantiate({.parent = NodeContainer}).Require<Node2>();
        // A node keeps this type for all games; what changes from game to game is the colour that
        // stands for the type.
        node.Init(index, Random::Int(0, kColorCount), kWhite, *this);
        nodes.emplace_back(node);
    }
}

void MinigameController2::CreateEffects() {
    for (int i = 0; i < FXPoolSize; ++i) {
        SceneObject& coin = CoinFXPrefab.Instantiate({.parent = CoinFXPoint});
        if (auto* label = coin.GetInChildren<Label>(Inactive::Include)) {
            label->text = std::to_string(GlobalProperties::minigameCoin);
        }
        fxAnimCoinList.emplace_back(coin);
        fxParticleHitList.emplace_back(HitFXPrefab.Instantiate({.parent = HitPoint}).Require<PoolableParticleFX>());
    }
}

// A game

void MinigameController2::Play(Callback<> onFinish) {
    ShowRunInput(false);
    isMinigameRunning = true;
    comboCount = 0;
    // A call during a game leaves the nodes and the finish actions as they are, and its own
    // `onFinish` is not kept.
    if (isPlaying) return;

    // Replaces the actions of the last game, which `Finish` leaves in the list. An action for this
    // game must therefore be added after `Play`.
    finishActions = {std::move(onFinish)};
    isPlaying = true;
    if (!IsTestMode) ShowField(true);
    DealColors();
    hitAvailableList.clear();  // nodes that were hidden inside the zone never reported leaving it
    for (const auto& node : nodes) {
        node->ChangeColor(colors.at(node->type));
        node->Ready();
        node->SetPosition(StartPosition);
    }
    // The nodes stand still until the animator answers with `kAppeared`.
    uiAnimator->SetTrigger("Play");
}

void MinigameController2::DealColors() {
    for (int type = 0; type < kColorCount && !IsTestMode; ++type) {
        colors[type] = ThemeManager::Instance().runtimeColorSets.at(type).color.WithAlpha(1);
    }
    // Swapping only reorders the colours, so none is lost or doubled, and each type still has one
    // button and one colour.
    for (Color& color : colors) std::swap(color, Random::Pick(colors));
    for (int type = 0; type < kColorCount; ++type) ButtonImages[type]->color = colors[type];
}

void MinigameController2::OnMessage(std::string_view name) {
    if (name == kAppeared) OnMinigameUIAppeared();
    if (name == kDisappeared) OnMinigameUIDisappeared();
}

void MinigameController2::OnMinigameUIAppeared() {
    // Ends a release that is still under way, or two routines would set nodes moving at once.
    release.Stop();
    release = StartRoutine(ReleaseNodes());
}

void MinigameController2::OnMinigameUIDisappeared() {
    release.Stop();
    if (!IsTestMode) ShowField(false);
}

Routine MinigameController2::ReleaseNodes() {
    const auto pattern = Random::Pick(Patterns);
    // `Count` has to match the five beats of a pattern: with fewer nodes `at` throws, and with
    // more the last one is not released and cannot end the game.
    for (size_t index = 0; index < pattern.size(); ++index) {
        // The waits add up: {0, 2, 2, 1, 1} releases the nodes at 0, 0.4, 0.8, 1 and 1.2 seconds.
        co_await Seconds(pattern[index] * kBeat);
        nodes.at(index)->isMoving = true;
    }
}

void MinigameController2::OnFrame() {
    if (!isPlaying) return;
    for (const auto& node : nodes) {
        if (node->isMoving) node->MoveTo({-Speed, 0});
    }
}

void MinigameController2::Finish() {
    isMinigameRunning = false;
    // The exchange clears the flag before anything else runs, so a second call for the same game
    // stops here.
    if (!std::exchange(isPlaying, false)) return;

    // The combo equals `Count` only when every node was hit. It is cleared in the same step for
    // the next game.
    if (std::exchange(comboCount, 0) == Count) PerfectAnimator->SetTrigger("Show Perfect");
    uiAnimator->SetTrigger("Finish");
    for (const auto& coin : fxAnimCoinList) coin->SetActive(false);
    for (const auto& burst : fxParticleHitList) burst->Stop();
    // Loops over a copy, since an action may call `Play` or `SetFinishUIAction`, which change the
    // list and would invalidate the iteration.
    for (const Callback<>& action : std::vector(finishActions)) action();
    ShowRunInput(true);
    OuterRingImage->color = kWhite;
}

void MinigameController2::SetPlaying(bool playing) {
    isPlaying = playing;
    ShowField(playing);
}

void MinigameController2::ShowField(bool shown) {
    for (const auto& part : {InputCanvas, Container, GameCamera}) part->SetActive(shown);
}

void MinigameController2::ShowRunInput(bool shown) {
    for (SceneObject* part : {GameInputController, feverButton, feverTouch}) {
        if (part) part->SetActive(shown);  // in test mode there may be no run
    }
}

void MinigameController2::TakeScreenShot() {
    Scheduler::CallAfter(*this, Random::Range(0, 0.5f), [this] {
        Container->SetActive(false);
        ScreenshotManager::Instance().Capture();
    });
}

// The zones

void MinigameController2::TargetEnter(int index) {
    Node2* const node = nodes.at(index);
    // One that was in the zone through a pause enters it a second time.
    if (std::ranges::count(hitAvailableList, node, &Ref<Node2>::Get) == 0) hitAvailableList.emplace_back(node);
}

void MinigameController2::TargetExit(int index) {
    std::erase_if(hitAvailableList, [index](const Ref<Node2>& node) { return node->index == index; });
}

void MinigameController2::DeadZoneEnter(int index) {
    nodes.at(index)->isMoving = false;
    // Nodes are released in order of index and share one speed, so the last index is the last to
    // arrive. An earlier node that slips through unhit does not end the game, but puts the full
    // combo out of reach.
    if (index == Count - 1) Finish();
}

// Presses

// The buttons stay up until the field has faded out, but a game that has ended takes no more presses.
void MinigameController2::PressDown(int pressType) {
    if (!isPlaying) return;
    OuterRingImage->color = colors.at(pressType);
    // A press while the zone is empty costs nothing.
    if (hitAvailableList.empty()) return;
    // Takes the match that entered first. A hit node stays in the list until it leaves the zone,
    // so a second press while it is alone there counts as a miss.
    const auto match = std::ranges::find_if(
        hitAvailableList, [pressType](const Ref<Node2>& node) { return node->type == pressType && !node->isHitted; });
    match == hitAvailableList.end() ? Miss() : Hit(**match);
}

void MinigameController2::PressUp(int) {
    OuterRingImage->color = kWhite;
}

void MinigameController2::Hit(Node2& node) {
    node.Hit();
    ShowHitEffects(colors.at(node.type));
    if (!IsTestMode) RewardHeroes();
    // Comes last, so that the final hit is rewarded before the finish actions run.
    if (++comboCount == Count) Finish();
}

void MinigameController2::ShowHitEffects(Color color) {
    // An inactive coin is free for use, as is a burst that is not playing. When the pool has none
    // left, the hit goes without that effect.
    const auto coin = std::ranges::find_if(fxAnimCoinList, [](const auto& effect) { return !effect->ActiveSelf(); });
    if (coin != fxAnimCoinList.end()) (*coin)->SetActive(true);

    const auto burst = std::ranges::find_if(fxParticleHitList, [](const auto& effect) { return !effect->isPlaying; });
    if (burst != fxParticleHitList.end()) IsColorFX ? (*burst)->Play(color) : (*burst)->Play();
}

void MinigameController2::RewardHeroes() {
    // The coin is credited inside the loop, so with three heroes one hit credits it three times.
    for (const auto& hero : LevelManager::Instance().CurrentPlayableCharacters) {
        hero->OnJumpAnimation();
        hero->healthComponent->OnHitSameColorObstacle();
        Kestrow::DataManagerBase::Active().AddMinigameCompleteCoin();
        PlaySound(&SoundManager::MinigameSuccess, hero->Object().Position());
    }
}

void MinigameController2::Miss() {
    if (!IsTestMode) {
        const auto& characters = LevelManager::Instance().CurrentPlayableCharacters;
        // Stays empty when no hero is left, and the sound is then played without a position.
        std::optional<Vec3> where;
        if (!characters.empty()) where = characters.front()->Object().Position();
        PlaySound(&SoundManager::MinigameFail, where);
    }
    Finish();
}
