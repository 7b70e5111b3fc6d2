/*
 * Plays the Arctic tutorial from a new launch for each test, partly by driver scripts and partly
 * by calling TutorialManager directly. SetUp waits for the Go button, so both tests begin from
 * there.
 */
#include "content/screens/tutorial/Lessons.h"
#include "engine/ui/Ui.h"
#include "game/core/language/LanguageManager.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "support/RideTest.h"

namespace {

class TutorialTest : public RideTest {
protected:
    void SetUp() override {
        Launch("--dev --scene Tutorial-Arctic");
        Drive("until tappable \"Go Btn\"\nwait 0.3");
    }
};

TEST_F(TutorialTest, EveryCardFitsInEveryLanguageAndShowsOnlyOnce) {
    TutorialManager& tutorial = TutorialManager::Instance();
    for (int lesson = 0; lesson < kLessonCount; ++lesson) {
        tutorial.OnTriggerLevel(lesson, nullptr);
        Wait(1);
        EXPECT_TRUE(tutorial.isPlayerFreezed) << lesson;
        for (const std::string_view language : LanguageManager::kLanguages) {
            LanguageManager::SetLanguage(language);
            Step();
            EXPECT_THAT(Ui::TextProblems(), testing::IsEmpty()) << lesson << " in " << language;
        }
        tutorial.OnGuideOKButton();
        Step();
    }
    // A lesson triggered a second time must leave the player unfrozen.
    tutorial.OnTriggerLevel(3, nullptr);
    Wait(1);
    EXPECT_FALSE(tutorial.isPlayerFreezed);
}

TEST_F(TutorialTest, ADeathCostsNoLifeAndHeRidesOnFromWhereHeFell) {
    // The position is remembered before the K key is sent, so $z+5 shows that he got more than 5
    // units past it afterwards.
    Drive("tap \"Go Btn\"\nuntil visible Steering\nuntil timeScale == 1\nremember z hero.position.2\nkey K\nwait 2");
    Drive("expect hero.dead == false\nexpect lives == 3\nexpect hero.position.2 > $z+5\nuntil tappable \"OK Btn\"");
}

}  // namespace
