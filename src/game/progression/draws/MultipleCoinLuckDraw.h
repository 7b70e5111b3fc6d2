#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

class Label;

/// The coin wheel. A video pays for a spin, after which the wheel rests for the ten minutes that a multiple lasts.
class MultipleCoinLuckDraw : public Component {
public:
    /// Pays either a multiple on the coins of cleared levels, or the boards' earnings of some hours.
    struct Sector {
        int chance;  // percent
        float multiple;
        int hours;
        const char* textKey;  // of a multiple
    };

    /// Clockwise from the top.
    static constexpr std::array<Sector, 6> kSectors{{
        {.chance = 30, .multiple = 1.5f, .textKey = "关卡金币X1.5，持续10分钟"},
        {.chance = 15, .multiple = 1, .hours = 1},
        {.chance = 5, .multiple = 2, .textKey = "关卡金币X2，持续10分钟"},
        {.chance = 30, .multiple = 1, .hours = 2},
        {.chance = 15, .multiple = 5, .textKey = "关卡金币X5，持续10分钟"},
        {.chance = 5, .multiple = 1, .hours = 3},
    }};
    static constexpr int kSectorDegrees = 60;
    /// Spins, which are refilled eight hours after the first of them.
    static constexpr int totalNumber = 3;

    Ref<SceneObject> node;            // what turns
    Ref<SceneObject> selectedAwards;  // below it: lights up the sector won
    Ref<Label> turntableNumberText;
    Ref<Label> recoveryCountDownText;  // until the refill
    Ref<Label> luckDrawCountDownText;  // until the next spin
    Ref<SceneObject> rewardWindow;
    Ref<SceneObject> rewardOne;  // the result of a multiple
    Ref<Label> rewardOneText;
    Ref<SceneObject> rewardTwo;  // and of coins
    Ref<Label> rewardTwoText;

    bool isClose = true;  // it may be closed: false while it turns

    /// Refills the stored spins if that is due. Returns the ms until it is.
    static int64_t RefillSpins();

    void init();
    bool CanSpin() const;
    void OnRandomClick();
    /// Draws a sector, and stores its multiple.
    int setProbability();
    void Finish();
    /// Lets the balance show the coins won, which were stored with the spin.
    void RewardWindowClose();
    void setGameOver();

    /// What the owned boards earn in that time.
    static int64_t SetRewardCoin(int hours);
    static std::string GetSecondString(int64_t ms);
    /// The spin button's caption.
    static std::string updateTurntableRewardCountDown();

    void OnEnable() override { init(); }
    void OnFrame() override;
    void OnDisable() override { Settle(); }
    void OnApplicationQuit() override { Settle(); }

private:
    void Spin();
    /// Ends a turn at once, and shows what was won.
    void Settle();
    void ShowSpinsLeft();

    int endAngle = 0;        // degrees, of the sector won
    int64_t rewardCoin = 0;  // won with this spin, and already stored
    RoutineHandle turning;
};
