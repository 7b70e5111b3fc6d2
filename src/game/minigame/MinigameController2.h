#pragma once

#include <array>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/math/Color.h"
#include "engine/scene/Template.h"
#include "game/core/singleton/Singleton.h"
#include "game/minigame/INodeDetector.h"

class Animator;
class Image;
class Node2;
class PoolableParticleFX;

/// A timing game laid over a run: coloured nodes slide through a target zone, where the button of their colour hits
/// them. A wrong colour, the last hit or the last node's arrival in the dead zone ends it.
///
/// The animator of its object shows and hides it on the triggers "Play" and "Finish", and answers with the messages
/// `kAppeared` and `kDisappeared`.
class MinigameController2 : public Singleton<MinigameController2>, public INodeDetector {
public:
    static constexpr int kColorCount = 4;
    static constexpr const char* kAppeared = "OnMinigameUIAppeared";
    static constexpr const char* kDisappeared = "OnMinigameUIDisappeared";

    /// Wires its own buttons, keeps its authored colours, and needs no hero, data or sound.
    bool IsTestMode = false;
    bool IsColorFX = true;  // bursts take the pressed colour
    int FXPoolSize = 5;
    float Speed = 4;  // local units a second of real time
    int Count = 5;    // of nodes; the width of a release pattern

    Template NodePrefab;
    Ref<SceneObject> NodeContainer;
    Template CoinFXPrefab;
    Ref<SceneObject> CoinFXPoint;
    Template HitFXPrefab;
    Ref<SceneObject> HitPoint;
    std::array<Ref<Image>, kColorCount> ButtonImages;  // each on a `HoldButton`
    Ref<Image> OuterRingImage;                         // shows the pressed colour
    Ref<SceneObject> StartPoint;
    Ref<SceneObject> InputCanvas, Container, GameCamera;
    Ref<SceneObject> GameInputController, feverButton, feverTouch;  // the run's own, hidden during a game
    Ref<Animator> PerfectAnimator;
    std::array<Color, kColorCount> colors;  // by node type; shuffled for each game

    void Play(Callback<> onFinish = {});
    void Finish();
    void Pause() { SetPlaying(false); }
    void Resume() { SetPlaying(true); }
    /// From `Play` to `Finish`.
    bool IsRunning() const { return isMinigameRunning; }
    /// Runs after those that the present game has already.
    void SetFinishUIAction(Callback<> action) { finishActions.push_back(std::move(action)); }
    void TakeScreenShot();

    void OnMinigameUIAppeared();
    void OnMinigameUIDisappeared();
    void PressDown(int pressType);
    void PressUp(int pressType);
    /// Makes each button press and release its colour.
    void BindButtons();

    void TargetEnter(int index) override;
    void TargetExit(int index) override;
    void DeadZoneEnter(int index) override;

    void OnCreate() override;
    void OnFrame() override;
    void OnMessage(std::string_view name) override;
    void OnDestroy() override;

private:
    void CreateNodes();
    void CreateEffects();
    void DealColors();
    void SetPlaying(bool playing);
    void ShowField(bool shown);
    void ShowRunInput(bool shown);
    Routine ReleaseNodes();
    void Hit(Node2& node);
    void ShowHitEffects(Color color);
    void RewardHeroes();
    void Miss();

    std::vector<Ref<Node2>> nodes;
    std::vector<Ref<Node2>> hitAvailableList;  // those in the target zone, in order of entry
    std::vector<Ref<SceneObject>> fxAnimCoinList;
    std::vector<Ref<PoolableParticleFX>> fxParticleHitList;
    std::vector<Callback<>> finishActions;
    Ref<Animator> uiAnimator;
    RoutineHandle release;
    Vec2 StartPosition{0, 0};  // where the nodes set out, as the start point lay when the game was made
    int comboCount = 0;
    bool isPlaying = false;
    bool isMinigameRunning = false;
};
