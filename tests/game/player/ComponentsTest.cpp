/*
 * Checks the hero's health, colour, combo, fever, magnet and item pickups, and what the interface
 * shows of them. The tests ride over rows of blocks and items given as text, or call the
 * components directly where timing matters. The expected damage and healing come from the current
 * level and rider, so changed tables do not break the sums. The gauge is set by hand before a
 * fever is tried, and colours are read from the material he is drawn with, so a component that
 * changes its state but not his look is caught.
 */
#include "engine/base/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Names.h"
#include "game/data/GameDataManager.h"
#include "game/player/HeroTest.h"
#include "game/player/effects/PlayerEffectComp.h"
#include "game/player/states/FlyState.h"
#include "game/player/states/JumpState.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/progression/missions/TolvaneAchievement.h"
#include "game/run/items/ItemComponent.h"
#include "game/run/theme/ThemeManager.h"
#include "game/ui/hud/FeverUIComponent.h"

namespace {

class ComponentsTest : public HeroTest {
protected:
    // Holds without a board. With a powerReduce of 20 and a defense of 5, a wrong block costs 15.
    static float Damage() {
        return Kestrow::GameDataManager::CurrentOrFirstLevel()->powerReduce - Hero().characterData->defense;
    }
    static float Healing() { return Kestrow::GameDataManager::CurrentOrFirstLevel()->powerIncrease; }
    // Returned by reference, so a test can set the gauge as well as read it.
    static float& Gauge() { return Hero().feverComponent->currentFeverGaugeAmount; }
    static Color Shown() { return ThemeManager::FindCache("player_hair")->GetColor("_Color"); }
    // The letters used in the track rows are positions in the colour sets: 'A' is 0 and 'C' is 2.
    // A letter past the last set makes at() throw.
    static Color ColorOf(char slot) { return ThemeManager::Instance().runtimeColorSets.at(slot - 'A').color; }
};

TEST_F(ComponentsTest, OwnBlocksHealAndFillTheGaugeAndAWrongOneHurtsAndEndsTheCombo) {
    StartOn("10 ..A.. blocks count=2\n30 ..B.. blocks\n40 ..A.. blocks");
    Wear('A');
    Gauge() = 0;
    const float full = Health();
    RideTo(120);
    EXPECT_EQ(Combo(), 2);
    // He was at full health already, so the healing of his own blocks adds nothing.
    EXPECT_EQ(Health(), full);
    // Two blocks give 15 each, and the gauge also fills by 2 a second, here for about 2.7 seconds:
    // 35.4 in all.
    EXPECT_NEAR(Gauge(), 2 * 15 + 2 * 2.7f, 0.5f);

    RideTo(135);
    EXPECT_EQ(Combo(), 0);
    EXPECT_EQ(Health(), full - Damage());
    RideTo(145);
    // Below the maximum the same kind of block now heals. It also starts a new combo at 1, which
    // leaves the best at 2.
    EXPECT_EQ(Health(), full - Damage() + Healing());
    EXPECT_EQ(Hero().colorComponent->HighComboInGame(), 2);
}

TEST_F(ComponentsTest, MissionsCountEachBlockOnceByItsColourAndTheBestCombo) {
    using enum AchievementGameEventType;
    StartOn("10 ..A.. blocks count=3\n30 ..B.. blocks\n40 ..A.. blocks");
    Wear('A');
    const auto ofHisColor = [](AchievementGameEventType first) {
        // The events for the colours follow one another in the order of the colour ids, so id 2 is
        // two past the first. The id is that of the colour he wears, which is why Wear comes
        // first.
        return static_cast<AchievementGameEventType>(static_cast<int>(first) + Hero().colorComponent->myColorSet.id);
    };
    auto& slots = Kestrow::Achievement::AchievementManager::Instance().selectedAchievement;
    // Fresh missions take the place of the selected ones, so each count starts at 0.
    for (auto& slot : slots) slot = std::make_shared<Kestrow::Achievement::TolvaneAchievement>();
    slots[0]->eventType = ofHisColor(BreakColor1);
    slots[1]->eventType = ofHisColor(JumpBreakColor1);
    slots[2]->eventType = CompleteCombo;
    // Progress is set to the combo instead of being added up, so the three blocks in a row leave 3
    // and the single one after the wrong block does not make it 4.
    slots[2]->AchievementType = AchievementTypes::SetProgress;
    RideTo(145);
    EXPECT_EQ(slots[0]->ProgressCurrent, 4);
    EXPECT_EQ(slots[1]->ProgressCurrent, 0);
    EXPECT_EQ(slots[2]->ProgressCurrent, 3);
}

TEST_F(ComponentsTest, AHitSwallowsAnotherForAMomentAndABoardSoftensIt) {
    StartOn();
    HealthBarComponent& health = *Hero().healthComponent;
    const float full = Health();
    health.OnHitNotSameColorObstacle();
    Wait(0.1f);
    health.OnHitDeadObstacle();
    // Even an obstacle that would be deadly takes nothing 0.1 seconds after the first hit. After
    // 0.15 more the next hit counts again.
    EXPECT_EQ(Health(), full - Damage());

    Wait(0.15f);
    Hero().boardData = std::make_shared<BoardData>();
    Hero().boardData->index = 10;  // takes 5 off every hit
    health.OnHitNotSameColorObstacle();
    // The first hit cost the full damage and the second 5 less.
    EXPECT_EQ(Health(), full - 2 * Damage() + 5);
}

TEST_F(ComponentsTest, HealthDrainsOnlyOnTheSnowAndOutsideFever) {
    LaunchTrack();
    const float full = Health();
    Wait(4);
    // The track begins with the flight, during which nothing is drained.
    EXPECT_EQ(Health(), full);
    RideTo(95);
    const float before = Health();
    // The drain takes 3 at each full second. The extra 0.05 makes sure the fifth one has happened,
    // well before the sixth.
    Wait(5.05f);
    EXPECT_EQ(Health(), before - 5 * 3);

    Hero().feverComponent->StartRightOnFever(3);
    Wait(3);
    EXPECT_EQ(Health(), before - 5 * 3);
}

TEST_F(ComponentsTest, FeverNeedsAFullGaugeBreaksEveryColourAndKeepsPaintForLater) {
    StartOn("20 ..B.. blocks count=5\n50 CCCCC paint");
    Wear('A');
    Gauge() = 90;
    Drive("key Space");
    EXPECT_EQ(Fever(), FeverType::NONE);

    // A short fever just before the real one: the end of its blink must not switch off the fever
    // that starts over it.
    Hero().feverComponent->StartRightOnFever(0.1f);
    Wait(0.5f);  // its blink is still going
    Gauge() = 100;
    Drive("key Space\nwait 4.8");
    EXPECT_EQ(Fever(), FeverType::NORMAL_FEVER);
    EXPECT_GT(Hero().Velocity().z, 20);
    EXPECT_GE(Combo(), 5);
    // The blocks are not of the colour he wears, so outside a fever they would have cost him
    // health.
    EXPECT_EQ(Health(), Hero().healthComponent->maxHealth);
    EXPECT_NEAR(Gauge(), 100, 0.1f);
    EXPECT_EQ(Shown(), ThemeManager::Instance().runtimeFeverColor.color);

    Wait(1);
    EXPECT_EQ(Fever(), FeverType::NORMAL_FEVER);
    // The gauge is emptied while the fever still runs, about half a second before it ends. Only
    // then does the paint he rode over during the fever show on him.
    EXPECT_EQ(Gauge(), 0);
    Wait(0.5f);
    EXPECT_EQ(Fever(), FeverType::NONE);
    EXPECT_EQ(Shown(), ColorOf('C'));
}

TEST_F(ComponentsTest, AFeverWithinAFeverEndsNeitherAndOneGaugeBuysOneFever) {
    StartOn();
    Gauge() = 100;
    Drive("key Space");
    Hero().JumpByAreaEffector({0, 6.6f, 12}, false, false, JumpRotateType::XAxis);
    UntilLanded();
    EXPECT_EQ(Fever(), FeverType::RIGHT_ON_FEVER);  // a perfect landing
    Wait(1);
    // The short fever from the landing has run out, and the one he paid for must still be there
    // with its colour and speed.
    EXPECT_EQ(Fever(), FeverType::NORMAL_FEVER);
    EXPECT_EQ(Shown(), ThemeManager::Instance().runtimeFeverColor.color);
    EXPECT_EQ(Driver::FindVisible("Fever Btn"), nullptr);
    // The gauge still reads 100 during the fever, so a second press would find it full. The count
    // shows that it buys nothing.
    Drive("key Space\nexpect counted.Fever == 1");
    Wait(0.5f);
    EXPECT_GT(Hero().Velocity().z, 15);  // the fever's speed
    EXPECT_NEAR(Gauge(), 100, 0.1f);

    // Out of it, he fills the gauge anew, and a fever that is over does not empty it.
    driver->Until([] { return Fever() == FeverType::NONE; }, "the fever's end", 6);
    EXPECT_LT(Gauge(), 1);
    Gauge() = 60;
    Drive("key Space\nwait 3");
    // From 60 it gains 2 a second for three seconds. The key press at 60 must neither start a
    // fever nor take anything.
    EXPECT_NEAR(Gauge(), 66, 0.1f);
    EXPECT_EQ(Fever(), FeverType::NONE);
}

TEST_F(ComponentsTest, AFlightNeitherEmptiesTheGaugeDrainingForAFeverNorFlashesItsFeverLookOutsideOne) {
    StartOn("20 ..x.. glider");
    // Short enough for the glide to begin and end within the fever, with more than 1.5 seconds
    // left to watch the gauge drain.
    Hero().flyDuration = 2;
    Gauge() = 100;
    Drive("key Space");
    const float fever = Hero().feverComponent->FeverTime, end = Time::SinceSceneLoad() + fever;
    UntilIn<Kestrow::State::FlyState>();
    UntilIn<Kestrow::State::JumpState>();
    ASSERT_LT(Time::SinceSceneLoad(), end - 1.5f) << "the flight ends first";

    const auto& view = Kestrow::UI::FeverUIComponent::Instance();
    // The remaining time is worked out anew on each pass, and the bar must show it as a share of
    // the whole: 2 seconds left of 5 would be 0.4. The loop stops just short of the end, where the
    // look is about to change.
    for (float left = end - Time::SinceSceneLoad(); left > 0.1f; left = end - Time::SinceSceneLoad()) {
        SCOPED_TRACE(Format("{0:.2f} s of the fever left", left));
        ASSERT_TRUE(view.onFeverStateGO->ActiveSelf());
        EXPECT_NEAR(view.onFeverGauge->fillAmount, left / fever, 0.03f);
        Wait(0.4f);
    }
    Wait(0.2f);
    EXPECT_TRUE(view.onNormalStateGO->ActiveSelf());
    EXPECT_EQ(view.normalGauge->fillAmount, 0);

    // The next glider, out of any fever: the gauge fills on, and never shows its fever look.
    driver->Until([] { return Fever() == FeverType::NONE; }, "the fever's end");
    int feverLookFrames = 0;
    // Adds 1 for each frame in which the fever look is on, so a flash of a single frame is enough
    // to fail.
    driver->afterFrame = [&] { feverLookFrames += view.onFeverStateGO->ActiveSelf(); };
    UntilIn<Kestrow::State::FlyState>();
    Wait(1);
    // Stops the counting; the callback refers to local variables and must not outlive them.
    driver->afterFrame = {};
    EXPECT_EQ(feverLookFrames, 0);
    EXPECT_TRUE(view.onNormalStateGO->ActiveSelf());
    EXPECT_GT(view.normalGauge->fillAmount, 0);
}

TEST_F(ComponentsTest, AMagnetDrawsCoinsButNothingElseAndWearsOff) {
    StartOn("5 g.... coins\n20 ..x.. magnet\n35 g...g coins count=3\n45 x.... heart\n85 g.... coins");
    Hero().healthComponent->AddHealth(-50);
    const float health = Health();
    RideTo(195);
    const auto coins = Pieces("coins");
    // The six are the two outer coins of the three rows behind the magnet. The coin before it and
    // the one long after it stay, and so does the heart, or his health would have risen.
    EXPECT_EQ(std::ranges::count_if(coins, [](auto* coin) { return !coin->ActiveSelf(); }), 6);
    EXPECT_TRUE(coins.front()->ActiveSelf() && coins.back()->ActiveSelf());
    EXPECT_EQ(Health(), health);
}

TEST_F(ComponentsTest, ASecondMagnetWorksItsWholeTime) {
    StartOn();
    const auto drop = [](ItemType type, Vec3 offset) -> SceneObject& {
        SceneObject& object = Scene::Active().Add("Item", {Place() + offset});
        object.SetLayer(LayerNames::kItems);
        object.Add<SphereCollider>().SetTrigger(true);
        object.Add<ItemComponent>().Type = type;
        return object;
    };
    const auto drawsACoinAside = [&] {
        // Lies 4 to the side of his line, so it disappears only if a magnet draws it.
        SceneObject& coin = drop(ItemType::Gold, {4, 0, 3});
        Wait(0.6f);
        return !coin.ActiveSelf();
    };
    drop(ItemType::Magnet, kForward * 4.0f);
    Wait(2.5f);
    drop(ItemType::Magnet, kForward * 4.0f);
    // The second magnet was dropped 2.5 seconds after the first. The end of the first one must not
    // switch off the effect they share.
    Wait(3);  // the first has worn off
    EXPECT_TRUE(Hero().playerEffectComp->MagneticWorking->IsPlaying());
    EXPECT_TRUE(drawsACoinAside());
    Wait(2);
    EXPECT_FALSE(Hero().playerEffectComp->MagneticWorking->IsPlaying());
    EXPECT_FALSE(drawsACoinAside());
}

TEST_F(ComponentsTest, ItemsPayHealAndOpenThePhotoMode) {
    StartOn();
    const auto collect = [&](ItemType type) {
        // Put straight ahead of him, near enough to be ridden into within the 0.6 seconds.
        SceneObject& object = Scene::Active().Add("Item", {Place() + kForward * 4.0f});
        object.SetLayer(LayerNames::kItems);
        object.Add<SphereCollider>().SetTrigger(true);
        object.Add<ItemComponent>().Type = type;
        Wait(0.6f);
        EXPECT_FALSE(object.ActiveSelf());
    };
    auto& data = Kestrow::DataManagerBase::Active();

    for (const auto& [type, worth] : {std::pair{ItemType::Bronze, 1}, {ItemType::Silver, 5}, {ItemType::Gold, 10}}) {
        const int before = RunCoins();
        collect(type);
        EXPECT_EQ(RunCoins() - before, worth);
    }
    // AddHealth returns the new health. Taking 70 off leaves room for the 50 that the item must
    // give back.
    const float health = Hero().healthComponent->AddHealth(-70);
    collect(ItemType::Health);
    EXPECT_GE(Health(), health + 50);
    collect(ItemType::Artifact);
    EXPECT_EQ(data.ingameTotalArtifactCount(), 1);
    collect(ItemType::AdBox120Min);
    EXPECT_TRUE(Hero().playerEffectComp->Min120BoxParticle->IsPlaying());
    // Comes last because it stops time, after which he could ride into nothing more.
    collect(ItemType::Camera);
    Drive("until timeScale == 0\nuntil tappable \"Back Btn\"");
}

TEST_F(ComponentsTest, AmountsOverHisHeadAddUpWhileTheyShow) {
    StartOn();
    const auto& label = Hero().Object().At("Velocity Text").Require<Label>();
    Hero().ShowCoinText(5, true);
    Wait(0.9f);
    Hero().ShowCoinText(3, true);
    // The second amount arrives while the first still shows, so 5 and 3 become 8. The flag picks
    // the sprite beside the number.
    EXPECT_EQ(label.text, "+ 8 <sprite=5>");
    Wait(1.1f);
    EXPECT_FALSE(label.Object().ActiveSelf());
    Hero().ShowCoinText(1, false);
    // The label had gone in between, so the sum starts over at 1 instead of going on to 9.
    EXPECT_EQ(label.text, "+ 1 <sprite=6>");
    Hero().ShowHeadText("FLIP 360!");
    // The words are translated and the number is kept.
    EXPECT_EQ(label.text, "旋转 360!");
}

}  // namespace
