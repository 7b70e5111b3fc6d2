#pragma once

#include <string>

#include "engine/base/Callback.h"

/// The app store's services: login, ads and its exit dialog. Answers arrive on a later frame.
class ChannelSdk {
public:
    Callback<> onInitSuccess, onInitFailure, onLoginSuccess, onLoginFailure;
    /// Gets "1" for a video that was watched to its end. A new handler replaces the last.
    Callback<const std::string&> onVideoResult;
    bool loggedIn = false;  // kept by the game

    virtual ~ChannelSdk() = default;

    /// Starts listening to the store.
    virtual void Start() = 0;
    virtual void Login() = 0;
    virtual void ShowBanner(const std::string& message) = 0;
    virtual void HideBanner() = 0;
    virtual bool InterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool VideoReady() const = 0;
    virtual void ShowVideo() = 0;
    virtual void ShowSplash() = 0;
    virtual void Exit() = 0;
    virtual void RedeemGift(const std::string& code) = 0;
    virtual void QueryGameData(const std::string& url) = 0;
};
