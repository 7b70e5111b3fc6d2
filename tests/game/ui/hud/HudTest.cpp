/*
 * Calls the HUD, coin shower, screen flash, fever gauge, mission toast and health bar directly on
 * a loaded track, and reads back their texts, alphas, fills and colours. The fixture sets English,
 * since several expected texts are English words. A check made straight after a call demands an
 * immediate effect, while one made after a Wait pins down how far an animation has come, so the
 * wait lengths are part of what is tested.
 */
#include "content/widgets/Widgets.h"
#include "engine/ui/Ui.h"
#include "game/core/events/EventManager.h"
#include "game/core/language/LanguageManager.h"
#include "game/data/DataManagerBase.h"
#include "game/data/records/CharacterData.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/progression/missions/TolvaneAchievement.h"
#include "game/ui/effects/CameraFilterComponent.h"
#include "game/ui/effects/CoinCollectEffect.h"
#include "game/ui/hud/FeverUIComponent.h"
#include "game/ui/hud/HealthBarUI.h"
#include "game/ui/hud/InGameUICanvasComp.h"
#include "game/ui/run/GUIManager.h"
#include "support/RideTest.h"

namespace {

using Carrowen::Pathwright::GUIManager;

class HudTest : public RideTest {
protected:
    void SetUp() override {
        LaunchTrack();
        LanguageManager::SetLanguage("EN");
    }
    static InGameUICanvasComp& Hud() { return InGameUICanvasComp::Instance(); }
};

TEST_F(HudTest, WritesDistanceCoinsAndComboRanks) {
    Hud().UpdateScore(1499);
    EXPECT_EQ(Hud().score->text, "1499/1500m ");
    // Reaching the 1500 metres of the track switches the label from distance to a percentage.
    Hud().UpdateScore(1500);
    EXPECT_EQ(Hud().score->text, "100%");
    Hud().UpdateCoin(12345, 10);
    EXPECT_EQ(Hud().coin->text, "<sprite=4> 12,345");

    // A word holds until the next threshold: 4 still has the word of 3, and 29 sits just below the
    // step at 30.
    const std::pair<int, const char*> ranks[] = {{2, "COMBO!"},  {3, "NICE!"},       {4, "NICE!"},       {5, "GOOD!"},
                                                 {10, "GREAT!"}, {29, "EXCELLENT!"}, {30, "INCREDIBLE!"}};
    for (const auto& [combo, word] : ranks) {
        Hud().UpdateCombo(combo);
        EXPECT_EQ(Hud().comboText->text, word) << combo;
    }
}

TEST_F(HudTest, ShowsOnePopupAtATimeAndABrokenComboStaysHidden) {
    Hud().ObtainArtifact();
    Wait(0.6f);
    Hud().UpdateCombo(5);
    // No frame passes after UpdateCombo, so the combo has to hide the artifact popup and show
    // itself within the call.
    EXPECT_EQ(Hud().ArtifactCanvasGroup->alpha, 0);
    EXPECT_EQ(Hud().ComboCanvasGroup->alpha, 1);
    Hud().UpdateCombo(0);
    Wait(0.3f);
    EXPECT_EQ(Hud().ComboCanvasGroup->alpha, 0);

    Hud().ShowSkillInfo(SnowBoardPlayer::TrickType::PERFECT);
    Wait(1);
    EXPECT_TRUE(Ui::IsVisible(Hud().PerfectText->Object()));
    Wait(1.2f);
    EXPECT_EQ(Hud().SkillInfoCanvasGroup->alpha, 0);
}

// The run may end before the coins reach the counter, which counts up to them meanwhile.
TEST_F(HudTest, AFlipBurstCreditsItsWorthAsItBurstsAndTheCounterCountsUpToIt) {
    auto& data = Kestrow::DataManagerBase::Active();
    data.ObtainBronzeCoin();  // a counter that starts from nothing shows the total at once
    Wait(1.2f);
    const int before = data.ingameTotalCoin();
    const auto ability = static_cast<int>(Hero().characterData->GetAbility(CharacterData::AbilityType::FlipCoin));
    CoinCollectEffect::Instance().ShowFlipCoinAnimation(7, "");
    // Each of the 7 coins is worth the rider's FlipCoin ability, so a total of 1 and an ability of
    // 2 would give 1 + 7 * 2 = 15.
    const int after = before + 7 * ability;
    EXPECT_EQ(data.ingameTotalCoin(), after);
    Wait(0.1f);
    // The counter groups thousands, as in 12,345, and to_string does not, so this search suits
    // totals below 1,000.
    EXPECT_THAT(Hud().coin->text, testing::Not(testing::HasSubstr(std::to_string(after))));
    Wait(1.5f);
    EXPECT_THAT(Hud().coin->text, testing::HasSubstr(std::to_string(after)));
}

TEST_F(HudTest, AShowerGrowsWithItsAmountAndReusesItsImages) {
    CoinCollectEffect& effect = CoinCollectEffect::Instance();
    // The largest shower comes first. The child count has to be 31 after it and stay there, so the
    // two smaller showers may not add images. 9999 and 10,000 lie on either side of a step in the
    // number of coins.
    for (const auto& [amount, coins] : {std::pair{900'000, 30}, {9999, 10}, {10'000, 20}}) {
        int arrived = 0;
        effect.ShowMainUICoinEffect(amount, {effect, [&] { ++arrived; }});
        Wait(2.2f);
        EXPECT_EQ(arrived, coins) << amount;
        EXPECT_EQ(effect.Object().ChildCount(), 31);  // and the one jewel
    }
}

TEST_F(HudTest, OnlyTheFeverFlashesOverAnotherFlash) {
    CameraFilterComponent& flash = CameraFilterComponent::Instance();
    const Image& tint = flash.Object().Require<Image>();
    flash.DoEffect(CameraFilterComponent::WRONG);
    flash.DoEffect(CameraFilterComponent::CORRECT);
    Step();
    // The refused CORRECT flash must leave the colour of WRONG in place. Forcing alpha to 1
    // compares the hue alone, however faint the tint is in this frame.
    EXPECT_EQ(tint.color.WithAlpha(1), flash.Offsets[CameraFilterComponent::WRONG].TargetColor);
    flash.DoEffect(CameraFilterComponent::FEVER);
    Wait(0.5f);
    EXPECT_TRUE(flash.Object().ActiveSelf());
    EXPECT_EQ(tint.color.WithAlpha(1), flash.Offsets[CameraFilterComponent::FEVER].TargetColor);
    Wait(0.5f);
    EXPECT_FALSE(flash.Object().ActiveSelf());
}

TEST_F(HudTest, TheFeverGaugeDrainsUndisturbedByAnEarlierFever) {
    auto& view = Kestrow::UI::FeverUIComponent::Instance();
    FeverComponent::Instance().SetEnabled(false);
    view.OnFever(1);
    view.OnFever(4);
    Wait(2);
    // Two of the second fever's four seconds have gone, which leaves 1 - 2/4 = 0.5. The first
    // fever's single second is over by now, and its end must neither empty the gauge nor switch
    // the view back to normal.
    EXPECT_NEAR(view.onFeverGauge->fillAmount, 0.5f, 0.02f);
    EXPECT_TRUE(view.onFeverStateGO->ActiveSelf());
    Wait(2.1f);
    EXPECT_TRUE(view.onNormalStateGO->ActiveSelf());
    EXPECT_FALSE(view.onFeverStateGO->ActiveSelf());
}

TEST_F(HudTest, TheToastShowsTheLatestMissionInItsColourForTwoSeconds) {
    const auto raise = [](AchievementGameEventType type, float progress) {
        auto mission = std::make_shared<Kestrow::Achievement::TolvaneAchievement>();
        mission->eventType = type;
        mission->Title = "Break {0} blocks of this Color";
        mission->ProgressCurrent = progress;
        Kestrow::Event::EventManager::TriggerEvent(Kestrow::Event::AchievementDisplayEvent{mission});
    };
    const GUIManager& gui = GUIManager::Instance();
    raise(AchievementGameEventType::JumpBreakColor2, 20);
    EXPECT_THAT(gui.MissionText->text, testing::MatchesRegex("Break 20 blocks of this <color=#.*>colour</color>"));
    EXPECT_FALSE(gui.ProgressKeyImage->Object().ActiveSelf());
    Wait(1.5f);
    raise(AchievementGameEventType::RunForSeconds, 12.7f);
    // The progress of 12.7 is cut down to whole seconds, not rounded up to 13.
    EXPECT_EQ(gui.ProgressText->text, "12");
    EXPECT_TRUE(gui.ProgressKeyImage->Object().ActiveSelf());
    // This ends 3.4 seconds after the first mission but 1.9 after the second, so the toast stays
    // only if the second restarted its two seconds. The next 0.2 seconds take it past them.
    Wait(1.9f);
    EXPECT_EQ(gui.AchievementDisplay->alpha, 1);
    Wait(0.2f);
    EXPECT_EQ(gui.AchievementDisplay->alpha, 0);

    raise(AchievementGameEventType::GetALotOfCoin, 3495);  // counted past its target of 20
    EXPECT_EQ(gui.ProgressText->text, "20");
}

/// The chapters use the gauge, so this swaps a bar of three boxes in.
TEST_F(HudTest, HealthBoxesShowQuartersAndBlinkWhileLow) {
    Drive("until hero.fever == None");
    Hero().Object().SetActive(false);
    HealthBarUI::Instance().Object().Destroy();
    Step();
    // Built hidden, so that the bar type and the boxes are in place before the view is activated.
    SceneObject& view = widgets::Hidden(widgets::AddRect(Hud().Object(), "Boxes"));
    auto& bar = view.Add<HealthBarUI>();
    bar.barType = HealthBarUI::BarType::Box;
    for (int box = 0; box < 3; ++box) {
        bar.HPBoxGO.push_back(widgets::AddRect(view, "Box"));
        // The first four children are the quarters, and the fifth, index 4, is the frame that
        // blinks.
        for (int child = 0; child < 5; ++child) widgets::AddPanel(*bar.HPBoxGO.back(), "Part", widgets::Whole());
    }
    view.SetActive(true);
    const auto quarters = [&] {
        return std::ranges::count_if(bar.GetHealthBarUIMatrial(),
                                     [](const Ref<Image>& quarter) { return quarter->Running(); });
    };
    const Image& frame = bar.HPBoxGO[0]->Child(4).Require<Image>();

    // These counts fit 12.5 health a quarter with a begun quarter shown whole: 62.5 gives exactly
    // 5 and 63 gives 6. The full 120 would come to 10 that way but stops at 8.
    for (const auto& [health, shown] : {std::pair{120.0f, 8}, {63, 6}, {62.5f, 5}, {0, 0}}) {
        bar.UpdateHealth(120, health, true, true, false);
        EXPECT_EQ(quarters(), shown) << health;
    }
    // Unlike the calls in the loop, whose counts hold at once, this one plays its loss out over
    // time before it settles on 50 / 12.5 = 4 quarters.
    bar.UpdateHealth(120, 50, false, false, false);
    Wait(0.25f);
    EXPECT_EQ(quarters(), 8);  // the lost ones glow red before they go
    EXPECT_LT(frame.color.g, 0.2f);
    Wait(1.2f);
    EXPECT_EQ(quarters(), 4);
    // The heart has to stop the blinking by itself, as no further UpdateHealth call follows.
    bar.GetHeartItem();
    Wait(0.25f);
    EXPECT_EQ(frame.color, kWhite);
}

}  // namespace
