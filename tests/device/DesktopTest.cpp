#include "device/Device.h"
#include "engine/base/Time.h"
#include "engine/input/Actions.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

struct Requester : Component {
    std::vector<std::string> heard;

    void OnApplicationPause(bool paused) override { heard.emplace_back(paused ? "paused" : "resumed"); }
    void OnFrame() override {
        if (Actions::Pressed("Pause")) heard.emplace_back("back");
    }
    void AskForVideo() {
        // The handler is tied to this component and is set anew for each request.
        Device::Get().sdk.onVideoResult = {*this, [this](const std::string& result) { heard.push_back(result); }};
        Device::Get().sdk.ShowVideo();
    }
};

class DesktopTest : public GameTest {
protected:
    void SetUp() override { requester = LaunchScene().Add("Requester").Add<Requester>(); }
    Ref<Requester> requester;
};

TEST_F(DesktopTest, AVideoSuspendsTheGameAndAnswersOnce) {
    const float before = Time::RealNow();
    requester->AskForVideo();
    Wait(2.9f);
    // Exactly equal, because the game's clock stands still while the video runs. It ends between
    // 2.9 and 3.1 seconds.
    EXPECT_EQ(Time::RealNow(), before);
    Wait(0.2f);
    // The game resumes before the answer arrives. The exchange empties the list for the next part.
    EXPECT_THAT(std::exchange(requester->heard, {}), ElementsAre("paused", "resumed", "1"));

    // Shown without a new request, so the earlier handler must not answer again: the list below
    // holds two pauses but a single result, the 0 of the skipped video.
    Device::Get().sdk.ShowVideo();
    Wait(4);
    requester->AskForVideo();
    Drive("wait 1\ntap \"Skip Video\"\nwait 4");
    EXPECT_THAT(requester->heard, ElementsAre("paused", "resumed", "paused", "resumed", "0"));

    requester->AskForVideo();
    // The asker is gone before the video ends, yet the game has to resume.
    requester->Object().Destroy();
    Wait(4);
    EXPECT_FALSE(Application::Suspended());
}

TEST_F(DesktopTest, AlertsQueueAndKeepEscapeFromTheGame) {
    std::vector<int> answers;
    for (const char* title : {"First", "Second"}) {
        // The answer is the button's index: Yes on the first alert gives 1, and Escape on the
        // second gives 0, the same as No.
        Device::Get().shell.Alert(title, "Sure?", {"No", "Yes"}, {*requester, [&](int i) { answers.push_back(i); }});
    }
    Drive("wait 0.5\ntap \"Alert Yes\"\nwait 0.5\nexpect texts contains Second\nkey Escape 0.2\nwait 0.5");
    EXPECT_THAT(answers, ElementsAre(1, 0));
    EXPECT_THAT(requester->heard, testing::Not(testing::Contains("back")));
}

TEST_F(DesktopTest, ANotificationShowsWhenItIsDueUnlessCancelled) {
    Shell& shell = Device::Get().shell;
    // Moments are in milliseconds. The cancelled one would be due after one second, within the two
    // waited; the other comes due once the clock is moved on by 60 seconds.
    shell.CancelNotification(shell.ScheduleNotification({.moment = WallClock::Now() + 1000, .title = "Never"}));
    shell.ScheduleNotification({.moment = WallClock::Now() + 60'000, .title = "Ready"});
    Drive("wait 2\nexpect texts.size == 0\nclock 60\nwait 1\nexpect texts contains Ready\nuntil hidden Notification");
}

}  // namespace
