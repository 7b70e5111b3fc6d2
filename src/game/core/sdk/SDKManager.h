#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/events/IClientEventListener.h"

/// The game's way to the store's SDK, which also paces the ads. Made on first use; outlives scene loads.
class SDKManager : public Component, public Tessen::IClientEventListener {
public:
    bool IsAdOpen = true;

    static SDKManager& Instance();

    void Login();
    void ShowBanner(const std::string& msg = "0");
    void HidenBanner();
    /// Asks for an interstitial in one second of real time; asking again restarts the second.
    void ShowInters();
    /// Shows an interstitial now, if one is ready.
    void ShowInters2();
    bool IsInterFlag() const;
    bool IsVideoFlag() const;
    /// Shows a video if one is ready. `ShowRewardedVideo` also takes care of its result.
    void ShowReward();
    /// Too soon after the last splash ad, shows an interstitial instead.
    void ShowSplash();
    /// Opens the store's exit dialog.
    void Exit();
    void GetGift(const std::string& code);
    void QueryGameDate(const std::string& url);

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnClientEventHandler(Tessen::ClientEventType type, Tessen::ClientEventParams param) override;

private:
    bool IsShow = false;  // an interstitial is pending
    float timer = 0;      // real seconds since it was asked for
};
