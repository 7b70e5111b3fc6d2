/*
 * Tests the mission rows as widgets: their buttons, their progress texts and their fit in each
 * language. SetUp builds the rows on a canvas of their own in a running level. Tests then change
 * the manager's slots directly and call Init on the first row, because a row shows a changed slot
 * after Init.
 */
#include "content/screens/common/MissionRows.h"
#include "content/widgets/Widgets.h"
#include "engine/ui/Ui.h"
#include "game/core/language/LanguageManager.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/progression/missions/AchievementUIListItem.h"
#include "game/progression/missions/TolvaneAchievement.h"
#include "support/GameTest.h"

namespace {

using Kestrow::Achievement::AchievementManager;

class MissionRowTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        Drive("level 1\nwait 1.5");
        // The canvas stays hidden until all rows are in place, so they wake together and complete;
        // the step then lets them start.
        SceneObject& canvas = widgets::Hidden(widgets::AddCanvas(Scene::Active(), "Rows", 100));
        rows = AddMissionRows(canvas, widgets::Mid(0, -200, 440, kMissionRowsHeight), true);
        canvas.SetActive(true);
        Step();
    }
    // Hands out the manager's own slots by reference, so an assignment here changes the game's
    // selection.
    static auto& Slots() { return AchievementManager::Instance().selectedAchievement; }

    std::vector<Ref<Kestrow::Achievement::AchievementUIListItem>> rows;
};

TEST_F(MissionRowTest, OnlyAWatchedVideoReplacesOrAddsAMission) {
    const std::string skipped = Slots()[1]->AchievementID;
    // The skipped video comes first, while the old mission is still there to compare with; both
    // taps use the same button.
    Drive("video skip\ntap \"Skip Mission 2\"\nwait 1");
    EXPECT_EQ(Slots()[1]->AchievementID, skipped);
    Drive("video watch\ntap \"Skip Mission 2\"\nwait 3.5");
    EXPECT_NE(Slots()[1]->AchievementID, skipped);

    Slots()[0] = nullptr;
    rows[0]->Init();
    // The row has to switch from offering Add to offering Skip, which shows that it noticed its
    // new mission.
    Drive("wait 0.1\ntap \"Add Mission 1\"\nwait 3.5\nuntil tappable \"Skip Mission 1\"");
    EXPECT_TRUE(Slots()[0]);
}

TEST_F(MissionRowTest, ARowShowsAllThatWasCountedBeforeATargetThatStandsBack) {
    using enum AchievementGameEventType;
    // Progress is not capped at the target: 35 of 20 stays 35. Fractions are cut off, so 12.7
    // shows 12 and not 13. Colour missions wrap both numbers in colour tags, and comparing the
    // endings leaves the colour itself open.
    const struct {
        AchievementGameEventType type;
        float counted, target;
        const char *progress, *goal;
    } cases[] = {
        {BreakColor1, 35, 20, "FF>35</color>", "BF>/ 20</color>"},
        {GetALotOfCoin, 3495, 300, "3495", "/ 300"},
        {RunForSeconds, 12.7f, 30, "12", "/ 30"},
    };
    for (const auto& shown : cases) {
        // The edits go into a copy, so another holder of the slot's mission does not see them.
        Slots()[0] = Slots()[0]->Copy();
        Slots()[0]->eventType = shown.type;
        Slots()[0]->ProgressCurrent = shown.counted;
        Slots()[0]->ProgressTarget = shown.target;
        rows[0]->Init();
        EXPECT_THAT(rows[0]->ProgressText->text, testing::EndsWith(shown.progress));
        EXPECT_THAT(rows[0]->ProgressMaxText->text, testing::EndsWith(shown.goal));
        EXPECT_EQ(rows[0]->ProgressText->text.starts_with("<color=#"), shown.type == BreakColor1);
    }
}

TEST_F(MissionRowTest, EveryMissionFitsItsRowInEveryLanguage) {
    AchievementManager& missions = AchievementManager::Instance();
    for (const std::string_view language : LanguageManager::kLanguages) {
        LanguageManager::SetLanguage(language);
        for (const char* catalogue : AchievementManager::CHAPTER_ACHIEVEMENT) {
            missions.LoadAchievementList(catalogue);
            for (const auto& mission : missions.Achievements) {
                Slots()[0] = mission->Copy();
                // A full count gives the progress number as many digits as its target, a wide case
                // for the row.
                Slots()[0]->ProgressCurrent = mission->ProgressTarget;
                rows[0]->Init();
                EXPECT_THAT(Ui::TextProblems(), testing::IsEmpty()) << language;
            }
        }
    }
}

}  // namespace
