#pragma once

#include <optional>
#include <vector>

#include "device/ChannelSdk.h"
#include "engine/host/Application.h"

class Image;
class Label;
class SceneObject;

/// A store without ads. Its rewarded video is a short card that can be skipped, and that suspends the game. On a
/// phone its exit dialog asks before the game is left; elsewhere the game has asked already, and leaving is at once.
class DesktopSdk : public ChannelSdk, public Tracked {
public:
    void Start() override;
    void Login() override;
    void ShowBanner(const std::string& message) override {}
    void HideBanner() override {}
    bool InterstitialReady() const override { return false; }
    void ShowInterstitial() override {}
    bool VideoReady() const override { return true; }
    void ShowVideo() override;
    void ShowSplash() override {}
    void Exit() override;
    void RedeemGift(const std::string& code) override {}
    void QueryGameData(const std::string& url) override {}

    /// Once a frame, also while the game is suspended.
    void Update(float realSeconds);

private:
    void BuildCard();
    void ShowTimeLeft();
    void EndVideo(const std::string& result);
    void BuildExitCard();
    void AnswerExit(bool leave);

    std::vector<Callback<> ChannelSdk::*> answers;  // due on the next frame
    std::optional<Application::Suspension> video;
    float secondsLeft = 0;
    Ref<SceneObject> card;
    Ref<Image> ring;
    Ref<Label> count;
    bool exitAsked = false;  // shown on the next frame
    std::optional<Application::Suspension> exitQuestion;
    Ref<SceneObject> exitCard;
};
