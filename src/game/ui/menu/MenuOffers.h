#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class Label;
class MainUIController;

/// What the main menu offers beside its stages: free coins, the coin wheel, offline revenue and the task badge.
class MenuOffers : public Component {
public:
    Ref<SceneObject> FreeCoinsButton;
    Ref<SceneObject> FreeCoinsGameObject;  // the panel
    Ref<Label> FreeCoinsText;
    Ref<SceneObject> luckyDrawButton;
    Ref<Label> LuckyTurntableText;  // the wheel's title, or the time left of its multiple
    Ref<Label> LuckyMultiplesText;
    Ref<SceneObject> offlineRevenue;     // the panel; optional
    Ref<SceneObject> taskReceivableImg;  // the badge; optional
    Ref<Label> taskReceivableText;

    /// Opens the free-coins panel.
    void FreeCoins();
    void FreeCoinsVideos();
    void FreeCoinsClose();
    /// Shows the wheel's panel.
    void LuckyRotaryDraw();
    /// Shows the panel after more than half an hour away.
    void OfflineRevenueDisplay();
    static bool BoxIsOpenable();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Routine WordsDisplay();
    void ShowWheel(const std::string& countdown);
    void RefreshWheel();
    void RefreshTaskBadge();
    int FreeCoinsAmount() const;

    float coinAdition = 1;  // of the free coins: the best of the boards owned
};
