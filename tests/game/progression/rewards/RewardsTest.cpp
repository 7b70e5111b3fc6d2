/*
 * Launches the game's main scene, steers it with scripted commands and checks what tasks, time
 * away and boxes pay and show. Most scripts store preferences before the first wait for a control,
 * so the menu comes up with that progress, then tap through a panel. Results are read from three
 * places that can differ for a while: the stored preferences, the coin total in the game data and
 * the labels on screen. The last suite walks the same panels in five languages and looks only for
 * text problems.
 */
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/host/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/GameDataManager.h"
#include "game/progression/boxes/BoxOpenOverlay.h"
#include "game/progression/offers/TimeAway.h"
#include "game/progression/tasks/TaskSystemInterface.h"
#include "game/ui/effects/OpenEffect.h"
#include "game/ui/menu/balances/TotalCoinUIText.h"
#include "support/GameTest.h"

using Kestrow::GameDataManager;
using testing::ElementsAre;

class RewardsTest : public GameTest {
protected:
    void LaunchMenu() {
        Launch("--scene main_runtime --language EN");
        Drive("until tappable Play\nwait 0.5");
    }

    template <class T>
    static T& Find() {
        // Panels that are closed are inactive, so the search includes them. The result is
        // dereferenced unchecked: the scene must hold a T.
        return *Scene::Active().FindFirst<T>(Inactive::Include);
    }
};

TEST_F(RewardsTest, ATabListsOneTaskOfEachStatisticWithTheTakeableFirstAndTheTakenLast) {
    LaunchMenu();
    Drive("tap Tasks\nwait 0.3");
    // The list is asked for anew at each call, so the second call sees the values stored in
    // between.
    const auto listed = [] {
        std::vector<int> ids;
        for (const auto& task : Find<TaskSystemInterface>().GetTaskDataOnlyDisplayList(CumulativeAchievements::kNovice))
            ids.push_back(task.id);
        return ids;
    };
    EXPECT_THAT(listed(), ElementsAre(1, 2, 3, 4, 5, 6));

    // Task 7 follows task 2.
    Drive(
        "store Cumulative_Achievements_IsReceive1 1\nstore Cumulative_Achievements_IsReceive2 1\nstore "
        "accumulativeMass_Healing 30");
    // With 1 and 2 received and 30 stored for healing, 5 moves to the front, 7 takes over from 2,
    // and 1, taken but still listed, goes to the end.
    EXPECT_THAT(listed(), ElementsAre(5, 3, 4, 6, 7, 1));
}

TEST_F(RewardsTest, TimeInTheBackgroundAddsUpToEightHours) {
    LaunchMenu();
    // The rows build on each other: 3 hours, then 3 + 2 = 5, then 5 + 4 = 9, which is held at 8.
    for (const auto& [hoursAway, hoursUnpaid] : {std::pair{3, 3}, {2, 5}, {4, 8}}) {
        {
            // The app counts as suspended for as long as this object lives, so the clock must move
            // inside the block. WallClock counts in milliseconds, 3,600,000 to the hour.
            const Application::Suspension background;
            WallClock::Set(WallClock::Now() + hoursAway * 3'600'000);
        }
        // Ten more minutes pass with the game in front. The totals expected below stay whole
        // hours, so these must not be counted.
        Drive("clock 600\nwait 0.1");
        EXPECT_EQ(TimeAway::Unpaid(), hoursUnpaid * 3'600'000);
    }
}

TEST_F(RewardsTest, ADailyTaskDoubledByAVideoThatEndsAfterMidnightIsTakenOnTheDayItWasTapped) {
    // Task 8 pays 2,000 coins for two runs finished in a day. The clock moves on while the video plays.
    Launch("--scene main_runtime --language EN");
    // The clock is moved on by 43,197 seconds, three short of twelve hours, which leaves the day
    // almost over when the task is tapped. The ten seconds added during the video then carry it
    // past midnight.
    Drive(R"(store Ru_NoviceTaskIsComplete 1
             store Daily_Mission_Time_2026-01-15severalDish 2
             until tappable Play
             clock 43197
             tap Tasks
             until tappable "Task 8/Double")");
    const int before = GameDataManager::Instance().totalCoin();
    Drive("video watch\ntap \"Task 8/Double\"\nwait 1\nclock 10\nwait 3");
    EXPECT_EQ(WallClock::LocalDate(), "2026-01-16");
    EXPECT_EQ(GameDataManager::Instance().totalCoin(), before + 4000);
    // The key ends in the date followed directly by the task's number, so "2026-01-158" is task 8
    // on the 15th.
    EXPECT_TRUE(Prefs::Has("Cumulative_Achievements_IsReceive2026-01-158"));
    EXPECT_FALSE(Prefs::Has("Cumulative_Achievements_IsReceive2026-01-168"));
    EXPECT_EQ(Prefs::GetInt("Ru_DailyTaskCompletionNumber2026-01-15"), 1);
    EXPECT_FALSE(Prefs::Has("Ru_DailyTaskCompletionNumber2026-01-16"));
}

TEST_F(RewardsTest, ABoxOpensBeforeItShowsTheAmountThatItPaid) {
    Launch("--scene main_runtime --language EN");
    // An end date of 1 or 2 is long past, so both boxes can be opened at once. At 0.8 s the amount
    // is already up while the OK button is still missing.
    Drive(R"(store vosk_adbox_data1 {"type":1,"startDate":0,"endDate":1}
             store vosk_adbox_data2 {"type":2,"startDate":0,"endDate":2}
             until tappable Boxes
             tap Boxes
             wait 1
             tap "Open Box"
             tap "Box Slot 2"
             wait 0.8
             expect buttons lacks "Box Reward OK"
             expect texts contains "10,000"
             until tappable "Box Reward OK")");
    const int balance = GameDataManager::Instance().totalCoin();
    EXPECT_EQ(Find<BoxOpenOverlay>().TitleText->text, Format("<sprite=5>{0}", balance - 10000));
    // The total in the game data is ahead of the label, so the label is waited for.
    Drive(Format("until texts contains \"{0}\"", AmountText(balance)));

    // No row of the table holds a board, a rider or jewels yet.
    for (const auto& [reward, title] :
         {std::pair{AdBoxReward{.boardIndex = 1}, "Stripe"},
          {AdBoxReward{.boardIndex = -1, .characterIndex = 1}, "Kip"},
          {AdBoxReward{.jewel = 3, .boardIndex = -1, .characterIndex = -1}, "<sprite=6>3"}}) {
        // The reward is passed in directly, with no box opened. An index of -1 rules a kind out:
        // the second case has no board and names its rider, the third has neither and shows its
        // three jewels.
        Find<BoxOpenOverlay>().ShowReward(reward);
        Wait(0.1f);
        EXPECT_EQ(Find<BoxOpenOverlay>().TitleText->text, title);
    }
}

TEST_F(RewardsTest, TheBalanceKeepsItsOldTotalUntilTheFlashHasClearedOffTheReward) {
    // What the player sees in one frame. The three values have to be taken together, since the
    // test is about which of them changes first.
    struct Frame {
        std::string balance;
        float flash;
        bool rewardShown;
    };
    Launch("--scene main_runtime --language EN");
    Drive(R"(store vosk_adbox_data1 {"type":1,"startDate":0,"endDate":1}
             store vosk_adbox_data2 {"type":2,"startDate":0,"endDate":2}
             until tappable Boxes
             tap Boxes
             wait 1)");
    const Label& balance = Find<Kestrow::UI::TotalCoinUIText>().Object().Require<Label>();
    const BoxOpenOverlay& box = Find<BoxOpenOverlay>();
    const std::string before = balance.text;
    std::vector<Frame> frames;
    // The hook runs after each frame and holds references to locals of this test, so it has to be
    // cleared before they go out of scope. An inactive flash counts as alpha 0, whatever its image
    // still holds.
    driver->afterFrame = [&] {
        const SceneObject& flash = box.EffectObj->Object();
        frames.push_back({balance.text, flash.ActiveInHierarchy() ? flash.Require<Image>().color.a : 0,
                          box.OKBtnPanel->ActiveInHierarchy()});
    };
    Drive("tap \"Open Box\"");
    // The coins are in the game data right after the tap, so the text to wait for is known before
    // the label shows it.
    const std::string after = AmountText(GameDataManager::Instance().totalCoin());
    Drive(Format("until texts contains \"{0}\"", after));
    driver->afterFrame = {};

    // Were the two texts equal, no frame could mark the change and the checks below would mean
    // nothing.
    ASSERT_NE(before, after);
    const auto changed = std::ranges::find_if(frames, [&](const Frame& frame) { return frame.balance != before; });
    ASSERT_NE(changed, frames.end());
    const auto index = changed - frames.begin();
    // Without a frame at full opacity, the alpha of 0 below could just mean that no flash was ever
    // shown.
    EXPECT_TRUE(std::ranges::any_of(frames, [](const Frame& frame) { return frame.flash == 1; })) << "a flash";
    EXPECT_EQ(changed->flash, 0) << "frame " << index << " shows " << changed->balance << " through the flash";
    EXPECT_TRUE(changed->rewardShown) << "frame " << index;

    // The next box, opened while the coins of the first still fly in, holds the balance too; and its reward, put away
    // while the flash still covers it, lets it go.
    bool kept = true;
    // Once false, this stays false, so a single frame with another total is enough to fail. Here
    // "after" is the old total, as the second box has yet to be shown.
    driver->afterFrame = [&] { kept = kept && balance.text == after; };
    Drive("tap \"Box Reward OK\"\nuntil tappable \"Open Box\"\ntap \"Open Box\"");
    driver->Until([&] { return box.EffectObj->Object().Require<Image>().color.a == 1; }, "the flash");
    // Cleared before the Escape, because from then on the label is allowed to change.
    driver->afterFrame = {};
    EXPECT_TRUE(kept);
    Drive("key Escape\nwait 0.1");
    ASSERT_FALSE(box.EffectObj->Object().ActiveInHierarchy());
    Drive(Format("until texts contains \"{0}\"", AmountText(GameDataManager::Instance().totalCoin())));
}

TEST_F(RewardsTest, EveryBoxUnderWayTellsThePlayerWhenItOpens) {
    LaunchMenu();
    GameDataManager::Instance().ObtainAdBox(AdBox::AdBoxType::Min5);
    GameDataManager::Instance().ObtainAdBox(AdBox::AdBoxType::Min30);
    // 300 seconds finish the five-minute box, and 1,500 more make the 1,800 of the thirty-minute
    // one. The first notice must be hidden before the second wait, which its text would otherwise
    // satisfy at once.
    Drive(R"(clock 300
             until texts contains "A Gift Box opened!"
             expect prefs.noti_0 == ""
             expect prefs.noti_1 != ""
             until hidden Notification
             clock 1500
             until texts contains "A Gift Box opened!"
             expect prefs.noti_1 == "")");
}

class RewardTextsTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(RewardTextsTest, FitOnEveryPanel) {
    Launch(Format("--scene main_runtime --language {0}", GetParam()));
    // 28,800,000 ms are eight hours of unpaid time, which bring up the offline panel that the walk
    // starts from.
    Drive(R"(store Ru_UnpaidTimeAway 28800000
             store accumulativeNumber_Of_Customs_Clearance 24
             store Cumulative_Achievements_IsReceive2 1
             store vosk_adbox_data0 {"type":0,"startDate":0,"endDate":1}
             store vosk_adbox_data3 {"type":3,"startDate":0,"endDate":1768500000000}
             until tappable "Offline Receive")");
    // One walk, not separate cases: each step acts on what the step before left open, so the order
    // matters. "wait 0" checks the panel that is already there.
    for (const char* step :
         {"wait 0", "key Escape", "tap Tasks", R"(tap "Task 7/Receive")", "key Escape", R"(tap "Achievement Tab")",
          "key Escape", "tap Boxes", R"(tap "Box Info")", "key Escape", R"(tap "Open Box")", "key Escape"}) {
        SCOPED_TRACE(step);
        Drive(Format("{0}\nwait 2.5\nexpect textProblems.size == 0", step));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RewardTextsTest, testing::Values("KR", "JP", "CN", "TW", "EN"));
