#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class AudioSource;
class Button;
class PositionController;
class RockerAnimationScript;

using StartDrawDele = Signal<>;
using StopDrawDele = Signal<>;

/// The board lottery: a slot machine that starts a draw whenever it is shown. The board is owned from that moment.
class SkateboardDraw : public Component {
public:
    /// The row of odds to draw with; whoever shows the panel sets it first.
    static inline int currLevel = 1;

    Ref<SceneObject> uiGame;  // the machine
    float uiScale = 0.75f;
    Ref<SceneObject> animationGame;  // the award
    Ref<PositionController> ContainerLeft, ContainerCenter, ContainerRight;
    Ref<Button> CloseBtn, AgainBtn;
    Ref<RockerAnimationScript> RockerAnimation;  // the lever

    StartDrawDele starDrawDele;
    StopDrawDele readyDrawDele;  // the reels may stop
    Sprite rewardImage;          // the small icon of the board won

    /// One draw.
    void StartMave();
    /// Picks a board by the odds.
    int SkateIndex() const;
    void StopMove() { readyDrawDele(); }
    /// A reel has come to rest.
    void SkateboardAward();
    void SetAward();
    /// Draws again for a video, once each time the panel is shown.
    void OnceMore();
    void CloseGame();
    /// Runs a step of the draw, and closes the panel if that fails.
    void CloseOnError(const std::function<void()>& step);

    /// When the running draw began, in ms since 1970; "-1" when none is timed.
    static std::string GetSkateboardDraw();
    static void SetSkateboardDraw(std::string text);

    void OnCreate() override;
    void OnEnable() override { Prepare(); }
    void OnFrame() override;

private:
    enum class State { Idle, Drawing, Awarded };

    void Prepare();
    void ReadOdds();
    std::array<PositionController*, 3> Reels() const { return {ContainerLeft, ContainerCenter, ContainerRight}; }
    Routine StopMoveIE();

    std::vector<Sprite> containerList;  // the small icons, by board index
    std::vector<int> probabilityArr;    // the weights, likewise
    int rewardIndex = 0;
    int stopMoveNumber = 0;  // reels at rest
    State currentState = State::Idle;
    Ref<AudioSource> audioSource;
};
