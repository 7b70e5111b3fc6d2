/*
 * Checks how ads are paced, how the game is left, when a video is rewarded, how box notifications
 * replace one another and what the share panel saves. AdPacingTest installs a store that writes
 * down each request as a word. Asked hands those words over and clears them, so an expectation
 * sees only the requests since the one before. The other tests stay on the device that GameTest
 * sets up and steer it by script or through the driver.
 */
#include "device/Device.h"
#include "device/desktop/DesktopSdk.h"
#include "driver/GameState.h"
#include "engine/base/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/platform/NotificationManager.h"
#include "game/core/platform/ScreenShotShareManager.h"
#include "game/core/platform/ScreenshotManager.h"
#include "game/core/sdk/RewardedVideo.h"
#include "game/core/sdk/SDKManager.h"
#include "support/GameTest.h"

namespace {

/// A store that has ads, unlike the desktop's, and notes what it is asked for.
struct StoreWithAds : DesktopSdk {
    void Login() override { asked += "login "; }
    void ShowBanner(const std::string& message) override { asked += "banner" + message + " "; }
    // Always ready, so an interstitial that is missing from the list was held back by the pacing
    // and not by the store.
    bool InterstitialReady() const override { return true; }
    void ShowInterstitial() override { asked += "interstitial "; }
    void ShowVideo() override { asked += "video "; }
    void ShowSplash() override { asked += "splash "; }
    void Exit() override { asked += "exit "; }

    std::string Asked() { return std::exchange(asked, ""); }
    std::string asked;
};

class AdPacingTest : public GameTest {
protected:
    void SetUp() override {
        LaunchScene();
        // Only the store is replaced; backend and shell are taken from the device in use.
        device.emplace(store, Device::Get().backend, Device::Get().shell);
        Device::Install(&*device);
        Wait(2.1f);
        // Waits out the banner of the launch and takes it off the list, so that each test starts
        // with an empty one.
        ASSERT_EQ(store.Asked(), "banner0 ");
    }

    // Declared before the device that uses it, and so destroyed after it.
    StoreWithAds store;
    std::optional<Device> device;
};

void LeaveAndReturn() {
    // The application is away for as long as this object lives, so the return happens at the end
    // of the function.
    const Application::Suspension away;
}

}  // namespace

using DeviceServicesTest = GameTest;

TEST_F(AdPacingTest, AnInterstitialComesOnceASecondOfRealTimeAfterTheLastRequest) {
    // Game time stands still, so only a timer that runs on real time can bring the ad.
    Time::SetScale(0);
    SDKManager::Instance().ShowInters();
    Wait(0.5f);
    SDKManager::Instance().ShowInters();
    // Now 1.4 seconds after the first request but only 0.9 after the second. Nothing may have come
    // yet, because each request starts the second anew, and the two together yield one ad.
    Wait(0.9f);
    EXPECT_EQ(store.Asked(), "");
    Wait(3);
    EXPECT_EQ(store.Asked(), "interstitial ");
}

TEST_F(AdPacingTest, SplashAdsKeepTenSecondsApart) {
    // The second request comes 9 seconds after the first splash and gets an interstitial instead.
    // The third comes at 10.1 seconds and gets a splash again, so the ten seconds count from the
    // last splash shown, not from the last request.
    for (const float wait : {0.0f, 9.0f, 1.1f}) {
        Wait(wait);
        SDKManager::Instance().ShowSplash();
    }
    EXPECT_EQ(store.Asked(), "splash interstitial splash ");
}

TEST_F(AdPacingTest, EveryReturnShowsAnInterstitialButThatFromAVideo) {
    LeaveAndReturn();
    SDKManager::Instance().ShowReward();
    // This return ends the video and shows nothing. The exemption is used up by it, so the next
    // return shows an interstitial again.
    LeaveAndReturn();
    LeaveAndReturn();
    EXPECT_EQ(store.Asked(), "interstitial video interstitial ");
}

TEST_F(AdPacingTest, EscapeAsksToLeaveOnlyOnAPhone) {
    driver->PressKey("Escape");
    EXPECT_EQ(store.Asked(), "");
    // The same key asks to leave only once the platform is a phone.
    Application::Current().platform = Platform::Android;
    driver->PressKey("Escape", 0.2f);
    EXPECT_EQ(store.Asked(), "exit ");
}

TEST_F(DeviceServicesTest, OnAPhoneTheStoreAsksOnceBeforeTheGameIsLeft) {
    Launch("--scene main_runtime --language EN --android");
    const auto asking = [] { return std::ranges::count(GameState()["buttons"], "Alert Leave"); };
    // On the carousel both the store's back key and the menu's ask to leave.
    Drive("until tappable Play\nkey Escape\nwait 0.5");
    // Two handlers answer the key here, yet only one dialog may be open.
    EXPECT_EQ(asking(), 1);
    // The game's own question must stay away where the store asks. A second Escape closes the
    // dialog, and inside a level the key has to open it again, once.
    Drive(R"(expect texts lacks "Do you really want to quit the game?"
             key Escape
             wait 0.5
             expect buttons lacks "Alert Leave"
             tap Play
             until scene Arctic
             wait 5
             key Escape
             wait 0.5)");
    EXPECT_EQ(asking(), 1);
    // Asking alone must not quit; only the tap on the button does.
    EXPECT_FALSE(Application::QuitRequested());
    Drive("tap \"Alert Leave\"");
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(DeviceServicesTest, ElsewhereTheGameAsksAndAYesLeavesAtOnce) {
    Launch("--scene main_runtime --language EN");
    // Off the phone the game shows its own dialog, whose button is "Alert Yes" instead of "Alert
    // Leave".
    Drive("until tappable Play\nkey Escape\nwait 0.5\ntap \"Alert Yes\"");
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(DeviceServicesTest, ThePlayerIsLoggedInAtLaunch) {
    LaunchScene();
    Step();
    EXPECT_TRUE(Device::Get().sdk.loggedIn);
}

TEST_F(DeviceServicesTest, OnlyAVideoSeenToItsEndIsRewarded) {
    const SceneObject& owner = LaunchScene().Add("Owner");
    // With no video to show, the call returns false and neither callback runs.
    const std::pair<Driver::Video, std::string> cases[] = {
        {Driver::Video::Watch, "watched"}, {Driver::Video::Skip, "skipped"}, {Driver::Video::None, ""}};
    for (const auto& [video, expected] : cases) {
        driver->SetVideo(video);
        std::string result;
        // Both callbacks append to the result, so one that ran twice, or both running, would show.
        // They refer to a local of this loop, so the wait has to outlast the video.
        const bool shown = ShowRewardedVideo(
            owner, [&] { result += "watched"; }, [&] { result += "skipped"; });
        Wait(8);
        EXPECT_EQ(shown, !expected.empty());
        EXPECT_EQ(result, expected);
    }
}

TEST_F(DeviceServicesTest, ABoxsNotificationReplacesOnlyItsOwnAndClearsItWhenItComes) {
    LaunchScene();
    auto& notifications = NotificationManager::Instance();
    // The first argument is the delay and the second the box. Each box keeps the id of its pending
    // notification under its own "noti_" key.
    notifications.Regist(1, 1);
    notifications.Regist(3, 3);
    const std::string first = Prefs::GetString("noti_1");
    // Box 1 now waits 5 seconds instead of 1, under a new id. The old id must no longer lead to a
    // box, and box 3 must be left alone.
    notifications.Regist(5, 1);  // box 1's wait, moved
    EXPECT_EQ(notifications.GetAdBoxTypeFromID(Prefs::GetString("noti_3")), 3);
    EXPECT_EQ(notifications.GetAdBoxTypeFromID(first), -1);
    EXPECT_EQ(notifications.GetAdBoxTypeFromID("unknown"), -1);
    // Past the cancelled first second but before box 3 is due at 3.
    Wait(2);
    EXPECT_FALSE(Scene::Active().Find("Notification")) << "box 1's first notification was cancelled";
    Wait(1.5f);
    // At 3.5 seconds box 3 has come and its key is cleared, while box 1 is still waiting for its
    // fifth second.
    EXPECT_TRUE(Scene::Active().Find("Notification"));
    EXPECT_EQ(Prefs::GetString("noti_3"), "");
    EXPECT_NE(Prefs::GetString("noti_1"), "");
    Wait(5);
    EXPECT_EQ(Prefs::GetString("noti_1"), "") << "box 1 was announced after box 3's banner";
}

TEST_F(DeviceServicesTest, TheSharePanelSavesOnePictureATapHoweverOftenItWasOpened) {
    SceneObject& panel = LaunchScene().Add("Panel");
    // The panel stays inactive until its image and buttons are wired, so that opening it finds
    // them in place.
    panel.SetActive(false);
    auto& share = panel.Add<ScreenShotShareManager>();
    share.screenShotImage = panel.Add<Image>();
    for (auto* button : {&share.shareBtn, &share.imageSaveBtn, &share.closeBtn}) {
        *button = panel.AddChild("Button").Add<Button>();
    }
    // Taken before the panel opens, which then shows this picture.
    ScreenshotManager::Instance().Capture();

    panel.SetActive(true);
    share.closeBtn->onClick();
    EXPECT_FALSE(panel.ActiveSelf());
    // Opened for the second time. If each opening added another handler to the save button, the
    // single tap below would write two files.
    panel.SetActive(true);
    EXPECT_TRUE(share.screenShotImage->sprite);
    share.shareBtn->onClick();
    EXPECT_EQ(Application::Clipboard(), "") << "only a phone shares";
    share.imageSaveBtn->onClick();

    // Searches the save folder with everything below it, so the picture is counted wherever it was
    // put.
    const std::filesystem::recursive_directory_iterator files(Application::Current().saveFolder);
    EXPECT_EQ(std::ranges::count_if(files, [](const auto& file) { return file.path().extension() == ".png"; }), 1);
}
