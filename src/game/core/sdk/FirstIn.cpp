/*
 * Sets the channel SDK's callbacks, then logs in unless that has already happened. NoteLogin
 * raises the flag that lets a later creation stop early.
 */
#include "game/core/sdk/FirstIn.h"

#include "device/Device.h"
#include "engine/scene/SceneObject.h"
#include "game/core/sdk/SDKManager.h"
#include "game/core/timing/Timer.h"

namespace {

constexpr float kBannerDelay = 2;  // seconds

void NoteLogin() {
    Log::Info("登录成功,进入游戏...");
    Device::Get().sdk.loggedIn = true;
}

}  // namespace

void FirstIn::OnCreate() {
    ChannelSdk& sdk = Device::Get().sdk;
    sdk.onLoginSuccess = {*this, NoteLogin};
    sdk.onLoginFailure = {*this, [] { Log::Error("登录失败！"); }};
    sdk.onInitSuccess = {*this, [] { Log::Info("初始化成功，登录游戏"); }};
    sdk.onInitFailure = {*this, [] { Log::Info("SDK初始化失败！"); }};
    // Comes after the callbacks, so they point to the newest component even when no login is
    // needed.
    if (sdk.loggedIn) return;

    SDKManager::Instance().Login();
    Timer::Schedule(*this, kBannerDelay, [] { SDKManager::Instance().ShowBanner(); });
    // The callbacks and the banner timer are tied to this component, so its object has to outlive
    // the scene.
    Object().KeepAcrossLoads();
}
