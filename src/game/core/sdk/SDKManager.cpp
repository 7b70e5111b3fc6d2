/*
 * Passes the game's ad, login and gift calls to the device's SDK and decides when ads appear. A
 * delayed interstitial is only noted in two fields, which the frame callback then counts up. Ads
 * on return to the game hang on static flags in `TimerTool`; a rewarded video clears one of them
 * through the `ReturnGame` event.
 */
#include "game/core/sdk/SDKManager.h"

#include "device/Device.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "game/core/events/ClientEventManager.h"
#include "game/core/sdk/TimerTool.h"
#include "game/core/sdk/Version.h"

using Tessen::ClientEventType;

namespace {

constexpr float kInterstitialDelay = 1;  // real seconds
constexpr int kSplashGap = 10;           // seconds

ChannelSdk& Sdk() {
    return Device::Get().sdk;
}

}  // namespace

SDKManager& SDKManager::Instance() {
    static Ref<SDKManager> instance;
    // Also holds once the object has been destroyed: a new one is then made, and the SDK started
    // again.
    if (!instance) {
        SceneObject& object = Scene::Active().Add("SDKManager");
        instance = object.Add<SDKManager>();
        Sdk().Start();
        object.KeepAcrossLoads();
    }
    return *instance;
}

void SDKManager::Login() {
    if (Sdk().loggedIn) {
        Log::Info("玩家已经登录");
    } else {
        Sdk().Login();
    }
}

void SDKManager::ShowBanner(const std::string& msg) {
    Sdk().ShowBanner(msg);
}

void SDKManager::HidenBanner() {
    Sdk().HideBanner();
}

void SDKManager::ShowInters() {
    timer = 0;
    IsShow = true;
}

void SDKManager::ShowInters2() {
    if (IsInterFlag()) Sdk().ShowInterstitial();
}

bool SDKManager::IsInterFlag() const {
    return Sdk().InterstitialReady();
}

bool SDKManager::IsVideoFlag() const {
    return Sdk().VideoReady();
}

void SDKManager::ShowReward() {
    if (!IsVideoFlag()) return;
    // Sent before the video starts, so that the flag is already cleared when the player comes back
    // from it.
    Tessen::EventManager::Instance().DispatchClientEvent(ClientEventType::ReturnGame);
    Sdk().ShowVideo();
}

void SDKManager::ShowSplash() {
    // The first call goes straight to a splash. With one at 0 s, a call at 9 s gives an
    // interstitial and one at 10 s a splash again, since the interstitial leaves the stored moment
    // alone.
    if (TimerTool::IsHaveShowSplash && TimerTool::GetSpawn() < kSplashGap) return ShowInters2();
    Sdk().ShowSplash();
    TimerTool::IsHaveShowSplash = true;
    TimerTool::SetLastDateTime();
}

void SDKManager::Exit() {
    Sdk().Exit();
}

void SDKManager::GetGift(const std::string& code) {
    Sdk().RedeemGift(code);
}

void SDKManager::QueryGameDate(const std::string& url) {
    Sdk().QueryGameData(url);
}

void SDKManager::OnStart() {
    Tessen::EventManager::Instance().RegisterClientEventListener(ClientEventType::ReturnGame, *this);
}

void SDKManager::OnFrame() {
    if (Application::Current().platform == Platform::Android) {
        if (Input::Pressed(Key::Escape)) Exit();
        if (Input::Pressed(Key::Home)) Exit();
    }

    if (!IsShow) return;
    timer += Time::RealDelta();
    if (timer < kInterstitialDelay) return;
    // Cleared whether or not an ad is ready, so one request makes one attempt.
    IsShow = false;
    ShowInters2();
}

void SDKManager::OnDestroy() {
    Tessen::EventManager::Instance().UnRegisterClientEventListener(ClientEventType::ReturnGame, *this);
}

void SDKManager::OnApplicationPause(bool paused) {
    if (paused) return;
    if (Version::IsXiaoMi()) {
        // The exchange reads the flag and sets it again, so a video suppresses the ad for one
        // return only.
        if (std::exchange(TimerTool::IsFirstShowInters, true)) ShowInters2();
    } else if (Version::IsOppo()) {
        // This flag starts false, so the first return only sets it and splashes begin with the
        // second.
        if (std::exchange(TimerTool::IsFirstShowSplash, true)) ShowSplash();
    }
}

void SDKManager::OnClientEventHandler(ClientEventType type, Tessen::ClientEventParams param) {
    // Coming back from a rewarded video is not to be met with another ad.
    if (type == ClientEventType::ReturnGame) TimerTool::IsFirstShowInters = false;
}
