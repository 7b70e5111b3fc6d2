/*
 * Covers small helpers that share no subject: number and time texts, maths, colour and fade
 * routines, timers, physics adapters, bounds and template achievements. The plain functions are
 * called directly. The rest run on one scene object, whose bare component hosts the routines and
 * timers, while Wait and Step move time on. Several tests deactivate or destroy an object midway,
 * because what happens to running work then is part of the contract.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/achievements/CwAchievementManager.h"
#include "game/core/achievements/CwAchievementRules.h"
#include "game/core/files/FileManager.h"
#include "game/core/graphics/CwFade.h"
#include "game/core/graphics/GraphicUtils.h"
#include "game/core/math/CwLists.h"
#include "game/core/math/CwMaths.h"
#include "game/core/physics/ObjectBounds.h"
#include "game/core/physics/RigidbodyInterface.h"
#include "game/core/text/KestrowUtil.h"
#include "game/core/text/NumberTexts.h"
#include "game/core/timing/FixedUpdateManager.h"
#include "game/core/timing/Timer.h"
#include "game/run/theme/ThemeManager.h"
#include "support/GameTest.h"

namespace {

constexpr Color kRed{1, 0, 0, 1};

class HelpersTest : public GameTest {
protected:
    void SetUp() override {
        object = LaunchScene().Add("Thing");
        host = object->Add<Component>();
    }

    Ref<SceneObject> object;
    Ref<Component> host;
};

using BlinkTest = GameTest;

// Counts the steps that the manager hands out, to reveal doubled or missing ones.
struct StepCounter : Component, Kestrow::Manager::IFixedUpdateByManager {
    void FixedUpdateByManager() override { ++steps; }
    int steps = 0;
};

}  // namespace

TEST(Texts, AmountsTimesAndColours) {
    // The end lies 26 h 5 min 3 s and 999 ms ahead; the odd milliseconds are dropped, not rounded
    // up to another second.
    constexpr int64_t kNow = 1'700'000'000'000, kLater = kNow + ((26 * 60 + 5) * 60 + 3) * 1000 + 999;
    // The clock must be set before the table below, whose remaining times are worked out as it is
    // built.
    WallClock::Set(kNow);
    // Amounts turn to millions from a limit that the second argument can raise, and the rest is
    // cut: 2,500.9 million reads "2,500m". A moment already past gives zeros. Colour channels are
    // clamped to 0..1, and an alpha of 0.75 becomes 191, or BF.
    const std::pair<std::string, std::string> cases[] = {
        {UnitConversion(999'999), "999,999"},
        {UnitConversion(1'000'000), "1m"},
        {UnitConversion(1'000'000, kMillion + 1), "1,000,000"},
        {UnitConversion(2'500'900'000), "2,500m"},
        {KestrowUtil::NumericFormatCommaString(1234.6f), "1,235"},
        {KestrowUtil::GetRemainTimeString(kLater), "26:05:03"},
        {KestrowUtil::GetRemainTimeString(kNow - 5000), "00:00:00"},
        {KestrowUtil::GetRemainTimeAndDays(kLater), "1DAYS 02:05:03"},
        {KestrowUtil::GetRemainTimeAndDays(kNow), "00:00:00"},
        {KestrowUtil::ConvertMillisecondToMinuteString(125'000, ":", ""), "2:5"},
        {KestrowUtil::ConvertColorToAlpha({2, 0, -1}, 0.75f), "#FF0000BF"},
        {KestrowUtil::ConvertColor(KestrowUtil::ConvertColor("0aA2007F")), "#0AA2007F"},
        {KestrowUtil::ConvertColor(KestrowUtil::ConvertColor("")), "#FF7B1AFF"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    EXPECT_THROW(KestrowUtil::ConvertColor("FFA200GG"), std::invalid_argument);
}

TEST(Maths, SmallHelpers) {
    using namespace std::chrono_literals;
    // 1999.9 ms are cut to 1999, not rounded.
    EXPECT_EQ(KestrowUtil::ToJavascriptTicks(std::chrono::system_clock::time_point(1999900us)), 1999);
    // The sequence runs 1, 2, 3, 5, 8 from count 1, and a term too large for an int stays at
    // INT_MAX.
    for (const auto& [count, term] : {std::pair{0, 0}, {1, 1}, {2, 2}, {5, 8}, {99, INT_MAX}}) {
        EXPECT_EQ(KestrowUtil::FibonacciFunc(count), term);
    }
    EXPECT_NEAR(KestrowUtil::Rotate({2, 1}, 90).x, -1, 1e-6f);
    // Input outside the source range is carried on in proportion: 100 + 1.5 * 100.
    EXPECT_EQ(CwMaths::Remap(15, 0, 10, 100, 200), 250);
    // A step of 3 would pass the target, so it stops at 10.
    EXPECT_EQ(CwMaths::Approach(9, 10, 3), 10);
    EXPECT_EQ(CwMaths::Approach(5, 0, 3), 2);
}

TEST(Maths, AShuffleGivesEveryOrderAboutEquallyOften) {
    // A fixed seed makes the counts the same on every run.
    Random::Seed(1);
    std::map<std::string, int> counts;
    for (int i = 0; i < 12000; ++i) {
        std::string order = "abc";
        CwLists::Shuffle(order);
        ++counts[order];
    }
    EXPECT_EQ(counts.size(), 6u);
    // 12000 shuffles over 6 orders give 2000 each. Swapping each place with any of the three would
    // make 27 paths, which can't divide evenly by 6: some orders would come about 1778 times and
    // others 2222, both outside the margin.
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 2000, 150) << order;
}

TEST_F(HelpersTest, ACountUpRunsOnRealTimeAndEndsWhiteWithoutItsIcon) {
    auto& label = object->Add<Label>();
    bool done = false;
    // With game time at a standstill, only real time can move the count.
    Time::SetScale(0);
    host->StartRoutine(
        KestrowUtil::TextAddAnimationWithMultiplier(label, 1000, 1021, 1, kRed, 3, {*host, [&] { done = true; }}));
    Wait(0.5f);
    // About halfway: 1000 + 21 * 0.5 = 1010.5, shown without its fraction.
    EXPECT_EQ(label.text, "<sprite=1> 1,010");
    EXPECT_EQ(label.color, kRed);
    Wait(0.55f);
    EXPECT_EQ(label.text, "1,021");
    EXPECT_EQ(label.color, kWhite);
    EXPECT_TRUE(done);
}

TEST_F(HelpersTest, AFadeEasesOnlyTheAlphaAndOutlivesItsImage) {
    auto& image = object->Add<Image>();
    auto& doomed = Scene::Active().Add("Doomed").Add<Image>();
    image.color = kClear;
    host->StartRoutine(CwFade::FadeImage(image, 1, kRed));
    // The host of this fade survives its image, so the routine goes on and has to notice by itself
    // that the image is gone.
    host->StartRoutine(CwFade::FadeImage(doomed, 1, kRed));
    doomed.Object().Destroy();
    Wait(0.25f);
    // The colour is there from the start; the alpha alone is eased.
    EXPECT_EQ(image.color.r, 1);
    // A smooth step at a quarter: 3 * 0.0625 - 2 * 0.015625 = 0.156, where a straight fade would
    // show 0.25.
    EXPECT_NEAR(image.color.a, 0.156f, 0.02f);
    Wait(0.8f);
    EXPECT_EQ(image.color, kRed);
}

TEST_F(HelpersTest, AColourBlendLandsExactlyUnlessItsHostIsDeactivated) {
    const MaterialPtr material = MakeMaterial("Paint", kBlack);
    auto& image = object->Add<Image>();
    GraphicUtils::LerpColor("_Color", kRed, 1, host, {material});
    GraphicUtils::LerpColor(kRed.WithAlpha(0.3f), 1, host, {image});
    // Starting a blend changes nothing yet; the first change comes with time.
    EXPECT_EQ(material->GetColor("_Color"), kBlack);
    Wait(1.1f);
    EXPECT_EQ(material->GetColor("_Color"), kRed);
    // The 0.3 in the requested alpha doesn't reach the image, which ends fully opaque.
    EXPECT_EQ(image.color, kRed);

    GraphicUtils::LerpColor("_Color", kWhite, 1, host, {material});
    Wait(0.1f);
    object->SetActive(false);
    Wait(1);
    // Green rises from 0 in red towards 1 in white. The further second passes without effect
    // because the host's object is inactive, so the blend stays where it was.
    EXPECT_NEAR(material->GetColor("_Color").g, 0.3f, 0.1f);

    GraphicUtils::LerpMultiColor({"_Color", "_TintColor"}, {kBlack, kRed}, 1, nullptr, {material});
    // Without a host nothing could run over time, so the colours are set at once, each name with
    // the colour at the same index.
    EXPECT_EQ(material->GetColor("_TintColor"), kRed);
}

TEST_F(BlinkTest, ABlinkVisitsTheFeverColourThreeTimesAndEndsOnItsOwn) {
    Launch("--scene Arctic").Step();
    ThemeManager& theme = ThemeManager::Instance();
    const MaterialPtr material = MakeMaterial("Paint", kBlack);
    GraphicUtils::BlinkColor("_Color", kRed, 0.7f, theme, {material});
    std::string reached;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const Color color = material->GetColor("_Color");
        const char letter = color == kRed ? 'r' : color == theme.runtimeFeverColor.color ? 'f' : 0;
        // Colours in between give no letter, and one that lasts several frames is noted once.
        if (letter && !reached.ends_with(letter)) reached += letter;
    }
    EXPECT_EQ(reached, "rfrfrfr");
}

TEST_F(HelpersTest, StepsAndTimersReachOnlyActiveObjects) {
    auto& counter = object->Add<StepCounter>();
    // The counter is added twice and must still be stepped once at a time; the bare host takes no
    // steps and has to be tolerated.
    for (Component* client : std::initializer_list<Component*>{&counter, &counter, host})
        FixedUpdateManager::Instance().Add(*client);
    std::string fired;
    Timer::Schedule(*host, 0.5f, [&] { fired += "early"; });
    // Falls due in the second when the object is inactive, and is lost rather than postponed.
    Timer::Schedule(*host, 1.5f, [&] { fired += "late"; });
    for (const bool active : {true, false, true}) {
        object->SetActive(active);
        Wait(1);
    }
    FixedUpdateManager::Instance().Remove(counter);
    Wait(1);
    // Two active seconds at 50 steps each. Double registration would give about 200, and a step
    // taken while inactive or after Remove would also show.
    EXPECT_NEAR(counter.steps, 100, 2);
    EXPECT_EQ(fired, "early");
}

TEST_F(HelpersTest, TheBodyInterfaceDrivesThe3DBodyWhereThereIsOneAndElseThe2D) {
    object->Add<RigidBody2D>();
    auto& flat = object->Add<RigidbodyInterface>();
    flat.SetVelocity({1, 2, 3});
    flat.SetUseGravity(false);
    EXPECT_EQ(flat.Velocity(), Vec3(1, 2, 0));
    // The 2D body ignores the gravity switch, so it still reads as on.
    EXPECT_TRUE(flat.UseGravity());

    auto& body = object->Add<RigidBody>();
    // Added when both bodies exist, so this one picks the 3D body.
    auto& both = object->Add<RigidbodyInterface>();
    both.SetVelocity({4, 5, 6});
    both.SetUseGravity(false);
    EXPECT_EQ(body.velocity, Vec3(4, 5, 6));
    EXPECT_FALSE(body.useGravity);
    // The earlier interface keeps the 2D body it started with, untouched by the calls on `both`.
    EXPECT_EQ(flat.Velocity(), Vec3(1, 2, 0));
}

TEST_F(HelpersTest, BoundsComeFromTheChosenComponentOrNameWhatIsMissing) {
    auto& bounds = object->Add<ObjectBounds>();
    EXPECT_THAT([&] { bounds.GetBounds(); }, testing::ThrowsMessage<std::logic_error>(testing::StartsWith(
                                                 "The PoolableObject Thing is set as having Collider")));
    bounds.DefineBoundsChoice();
    // With no collider to be found the choice falls back on empty bounds instead of throwing.
    EXPECT_EQ(bounds.GetBounds().Size(), kZero);
    object->Add<BoxCollider>();
    // The choice is made just when asked for, so a collider added later needs another call.
    bounds.DefineBoundsChoice();
    EXPECT_NEAR(bounds.GetBounds().Size().x, 1, 0.01f);
}

TEST_F(HelpersTest, AnUnlockedTemplateAchievementIsSavedAndLoadedAgain) {
    using Carrowen::Tools::CwAchievementManager;
    object->Add<Carrowen::Tools::CwAchievementRules>();
    CwEventManager::TriggerEvent(CwGameEvent(CwGameEvent::kGameStart));
    CwAchievementManager::UnlockAchievement("unknown");
    // An unknown name must not write a file.
    EXPECT_FALSE(std::filesystem::exists(CwAchievementManager::DeterminePath()));

    CwAchievementManager::UnlockAchievement("timeStop");
    // A second rules component plays the next launch, which loads the list from the file.
    object->Add<Carrowen::Tools::CwAchievementRules>();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(CwAchievementManager::AchievementsList().empty());
    for (const auto& achievement : CwAchievementManager::AchievementsList()) {
        EXPECT_EQ(achievement.UnlockedStatus, achievement.AchievementID == "timeStop");
    }
}

TEST_F(HelpersTest, TheTemplateAchievementsFileOutlivesARewriteCutShort) {
    using Carrowen::Tools::CwAchievementManager;
    object->Add<Carrowen::Tools::CwAchievementRules>();
    CwAchievementManager::UnlockAchievement("timeStop");
    const auto saved = FileUtility::FileManager::GetFileBytes(CwAchievementManager::DeterminePath());
    ASSERT_TRUE(saved);

    // The disk takes no more than a few bytes of the next write, as a kill in the middle of it would leave.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Just the soft limit is lowered. The hard one stays, since an ordinary process couldn't raise
    // it again afterwards.
    const rlimit full{4, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    CwAchievementManager::UnlockAchievement("theFirestarter");
    // Lifted before anything else is written, as the limit holds for the whole process.
    setrlimit(RLIMIT_FSIZE, &roomy);

    // The failed rewrite must leave the earlier file whole, byte for byte, so the second
    // achievement is the one that gets lost.
    EXPECT_EQ(FileUtility::FileManager::GetFileBytes(CwAchievementManager::DeterminePath()), saved);
    object->Add<Carrowen::Tools::CwAchievementRules>();
    for (const auto& achievement : CwAchievementManager::AchievementsList()) {
        EXPECT_EQ(achievement.UnlockedStatus, achievement.AchievementID == "timeStop") << achievement.AchievementID;
    }
}
