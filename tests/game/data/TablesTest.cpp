/*
 * Walks the loaded game tables row by row and checks that what a row refers to exists: prefabs,
 * sprites, translated texts and rows of other tables. The base fixture supplies `data`, while
 * board, level and achievement rows also come from the manager singletons. The tests ride no
 * track; they loop over rows and compare fields. Distinct kinds are gathered in sets whose sizes
 * are pinned, so a kind that is added or drops out of the tables has to be matched here.
 */
#include <set>

#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "game/core/language/LanguageManager.h"
#include "game/data/store/DataManager.h"
#include "game/data/tables/TableManager.h"
#include "game/progression/missions/AchievementManager.h"
#include "support/GameDataTest.h"

using Kestrow::GameDataManager;
using Kestrow::Achievement::AchievementManager;

namespace {

class TablesTest : public GameDataTest {
protected:
    // The lookup gives "-" for a key it has no text for, so any other result passes.
    static void ExpectTranslated(const std::string& key) {
        EXPECT_NE(LanguageManager::GetStringByCountryCode("KR", key), "-") << key;
    }
};

TEST_F(TablesTest, ChaptersHaveTheirPricesAndPaintings) {
    for (const auto& chapter : Chapter::chapterArray) {
        SCOPED_TRACE(chapter->chapterName);
        ExpectTranslated(GameDataManager::replaceName(chapter->chapterName));
        // The buy type picks which price counts. A COIN chapter with coinPrice 0 must start as
        // purchased even if its other price is 5.
        EXPECT_EQ(chapter->isPurchased, (chapter->buyType == BuyType::COIN ? chapter->coinPrice : chapter->price) == 0);
        EXPECT_EQ(chapter->galleryImageList.size(), 3u);
        for (const auto& painting : chapter->galleryImageList) {
            EXPECT_TRUE(Sprite::Find("Gallery/" + painting->imagePath));
            EXPECT_EQ(painting->pieceList.size(), 8u);
            ExpectTranslated(painting->name);
            ExpectTranslated(painting->artist);
        }
    }
}

TEST_F(TablesTest, BoardsHaveTheirModelsAndIconsAndCanAllBeWon) {
    TableManager& tables = TableManager::Instance();
    for (const auto& board : data->boardArray()) {
        SCOPED_TRACE(board->name);
        // The lookup must return this very board. Two boards with the same index would fail here,
        // as one index can lead to only one of them.
        EXPECT_EQ(data->GetBoardByID(board->index), board);
        EXPECT_TRUE(Templates::Find(board->prefabPath));
        EXPECT_TRUE(board->GetSmaillSprite() && board->GetBigSprite());
        ExpectTranslated(GameDataManager::replaceName(board->name));
        // The next line dereferences this row, so a missing one has to stop the test.
        ASSERT_TRUE(tables.GetBoardTableByID(board->name));
        EXPECT_EQ(tables.GetBoardTableByID(board->name)->icon, board->smaillIcon);
        const bool inLottery = std::ranges::any_of(data->chapterLevels, [&](const auto& level) {
            return tables.GetBoardProbability(level->random, board->index) > 0;
        });
        // Holds both ways: a board that is marked isBuy or comes with a chapter has no chance in
        // any level's draw, and every other board has one in at least one level.
        EXPECT_EQ(inLottery, !board->isBuy && board->buyType != BoardData::BuyType::CHAPTER);
    }
}

TEST_F(TablesTest, RidersHaveTheirModelsAndStartAsTheirFirstRowSays) {
    for (const auto& rider : data->characterArray) {
        SCOPED_TRACE(rider->name);
        EXPECT_TRUE(Templates::Find(rider->prefabPath) && Templates::Find(rider->uiPrefabPath));
        ExpectTranslated(rider->detail);
        EXPECT_EQ(rider->health, rider->GetNextLevelInfo()->health);
        EXPECT_EQ(rider->abilityTable, rider->GetNextLevelInfo()->Abilitys);

        const CharacterLevelTable* best = TableManager::Instance().GetCharacterLevelByID(rider->ID, 36);
        // Subtracting a negative entry adds to the defense. A defense of 10 with a lowest entry of
        // -5 counts as 15, which must stay strictly below the powerReduce of level 0.
        ASSERT_TRUE(best);
        // With the best board too, a wrong block must never heal.
        EXPECT_LT(best->defense - std::ranges::min(BoardData{}.abilityTable), data->GetChapterLevel(0)->powerReduce);
    }
}

TEST_F(TablesTest, LevelsAndTasksReferToRowsThatExist) {
    std::set<int> missionKinds, statistics, awards;
    for (const auto& level : data->chapterLevels) {
        // Level ids start at 1 and the chapters repeat in a cycle, so ids 1 and kCount + 1 both
        // belong to chapter 0.
        EXPECT_EQ(level->chapterID, (level->id - 1) % Chapter::kCount);
        EXPECT_EQ(level->taskIdArr.size(), 3u);
        for (int id : level->taskIdArr) {
            ASSERT_TRUE(data->GetMissSurface(id)) << id;
            missionKinds.insert(data->GetMissSurface(id)->tsakType);
            ExpectTranslated(data->GetMissSurface(id)->explain);
        }
    }
    for (const CumulativeAchievements& task : data->CumulativeAchievementsArray) {
        SCOPED_TRACE(task.id);
        statistics.insert(task.statisticalClassification);
        awards.insert(task.awardType);
        ExpectTranslated(task.explain);
        // No task may be complete from the start.
        EXPECT_LT(task.Progress(), task.value);
        // The award type decides how `award` is read: as a level table id for a board draw, and as
        // a position counted from 1 for a character, hence the - 1. A position outside the array
        // makes at() throw, which fails the test.
        EXPECT_TRUE(task.awardType != task.kBoardDraw || data->GetLevelTable(task.award));
        EXPECT_TRUE(task.awardType != task.kCharacter || !data->characterArray.at(task.award - 1)->isBuy);
    }
    EXPECT_EQ(missionKinds.size(), 7u);
    EXPECT_EQ(statistics.size(), 15u);
    EXPECT_EQ(awards.size(), 3u);
}

TEST_F(TablesTest, CataloguesCountEveryEventThatIsRaised) {
    AchievementManager& missions = AchievementManager::Instance();
    // Declared outside the loop, so it collects the event types over all the catalogues, while the
    // size check below applies to each one alone.
    std::set<AchievementGameEventType> counted;
    for (const char* catalogue : AchievementManager::CHAPTER_ACHIEVEMENT) {
        missions.LoadAchievementList(catalogue);
        EXPECT_GE(missions.Achievements.size(), 12u);
        for (const auto& mission : missions.Achievements) {
            SCOPED_TRACE(mission->AchievementID);
            counted.insert(mission->eventType);
            EXPECT_EQ(missions.AchievementManagerContains(mission->AchievementID), mission);
            EXPECT_TRUE(Sprite::Find(mission->UnlockedImage));
            ExpectTranslated(mission->Title);
        }
    }
    EXPECT_EQ(counted.size(), 23u);
    // Named one by one, because swapping one of these for another type would leave the count at
    // 23.
    EXPECT_FALSE(counted.contains(AchievementGameEventType::RunDistance));
    EXPECT_FALSE(counted.contains(AchievementGameEventType::GetAdBox));
}

}  // namespace
