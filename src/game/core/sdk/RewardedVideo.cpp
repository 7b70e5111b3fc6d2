/*
 * Joins one video request to its two outcomes by storing a result handler on the device's SDK
 * before the video is asked for.
 */
#include "game/core/sdk/RewardedVideo.h"

#include "device/Device.h"
#include "game/core/sdk/SDKManager.h"

bool ShowRewardedVideo(const Tracked& owner, std::function<void()> watched, std::function<void()> notWatched) {
    SDKManager& sdk = SDKManager::Instance();
    Device::Get().sdk.onVideoResult = {owner, [watched, notWatched](const std::string& result) {
                                           const auto& answer = result == "1" ? watched : notWatched;
                                           if (answer) answer();
                                       }};
    // Read before the call below, which may use the video up.
    const bool ready = sdk.IsVideoFlag();
    sdk.ShowReward();
    return ready;
}
