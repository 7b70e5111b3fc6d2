/*
 * Checks the stored records: the order of chapters and levels, the curves of a board, the JSON
 * text that is written and the repair of a save on loading. Positions in a list and identities
 * differ for chapters and may differ for levels, and several tests exist to keep the two apart.
 * Storage tests read or replace the text in Prefs directly, then restart and look at the records
 * that result.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Resources.h"
#include "game/data/json/JsonHelper.h"
#include "game/data/store/DataManager.h"
#include "game/ui/menu/levels/LevelPanel.h"
#include "game/ui/tutorial/Tutorial.h"
#include "support/GameDataTest.h"

using Kestrow::DataManager;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST_F(GameDataTest, ChaptersRunInDisplayOrderWhateverTheirIdentity) {
    std::vector<int> byPosition, byNext;
    for (int position = 0, id = 0; position < Chapter::kCount; ++position) {
        // The data manager's lookup takes a position, while the static one on Chapter takes an
        // identity. The assignment inside the next call walks the chain from 0 to 6, 1, 2 and so
        // on, until the last chapter leads back to 0.
        byPosition.push_back(data->GetChapterByID(position)->chapterID);
        byNext.push_back(id = Chapter::GetChapterByID(id)->GetNextChapterID());
    }
    EXPECT_THAT(byPosition, ElementsAre(0, 6, 1, 2, 3, 4, 5, 7));
    EXPECT_THAT(byNext, ElementsAre(6, 1, 2, 3, 4, 5, 7, 0));
    EXPECT_EQ(Chapter::GetPrevChapter(1)->MySceneName(), "Seoul");
    // The first chapter has none before it and gives itself, although the next of the last one
    // wraps round.
    EXPECT_EQ(Chapter::GetPrevChapter(0)->chapterID, 0);
    EXPECT_EQ(data->GetChapterLevel(1)->chapterName, "SEOUL");
    EXPECT_EQ(data->GetChapterByLevelID(10)->chapterID, 6);
}

TEST_F(GameDataTest, LevelSelectionStaysInsideTheListAndUnlocksCountWithoutGaps) {
    data->SetCurrChapterLevel(23);
    // The argument is an index: 23 selects level 24, the last, and 24 lies outside the list and is
    // ignored.
    data->SetCurrChapterLevel(24);
    for (int level : {2, 3, 5}) data->SetCurrLevelVUnlock(level);
    Restart();
    EXPECT_EQ(data->GetCurrLevel(), 24);
    EXPECT_FALSE(data->GetCurrLevelIsUnlock(-1));
    // Level 4 was left out, so the unlocked run ends at 3 even though 5 is unlocked.
    EXPECT_EQ(data->GetNoUnlockLevel(), 3);
    // Going on from the last level wraps round to the first.
    data->SelectNextLevel();
    EXPECT_EQ(data->GetCurrLevel(), 1);
}

// Tables that retired level 3 and moved level 5 before level 4: 1, 2, 5, 4, 6, where an ID is no place.
TEST_F(GameDataTest, TheNextAndTheFurthestLevelsFollowTheTablesOrder) {
    auto& levels = data->chapterLevels;
    levels.erase(levels.begin() + 2);
    std::swap(levels[2], levels[3]);
    for (int level : {2, 5, 4}) data->SetCurrLevelVUnlock(level);
    // Level 4 now stands after level 5, so it is the furthest one unlocked despite its smaller ID.
    EXPECT_EQ(data->GetNoUnlockLevel(), 4);

    // Index 2 holds level 5 after the swap, and the next in the table is level 4.
    data->SetCurrChapterLevel(2);
    LevelPanel::NextLevelUI();
    EXPECT_EQ(data->GetCurrLevel(), 4);
    Tutorial::SetAllComplete();
    // Level 6 comes next but was not unlocked, so the selection stays at 4.
    LevelPanel::NextLevelUI();
    EXPECT_EQ(data->GetCurrLevel(), 4);
}

TEST(BoardDataTest, CurvesFollowTheLevel) {
    BoardData board{.a = 1, .b = 0.5f, .c = 2, .d = 1000};
    board.Recalculate();
    EXPECT_EQ(board.price, 1500);
    EXPECT_FLOAT_EQ(board.perEarning, 25.0f / 9);
    board.level = 3;
    // Changing the level alone does not change the price; the derived values follow when they are
    // recalculated.
    board.Recalculate();
    EXPECT_EQ(board.price, 5000);
    EXPECT_EQ(board.CoinAdition, 2);
    board.level = 1'000'000;
    board.Recalculate();
    // At this level the price is beyond an int and must stop at the largest one.
    EXPECT_EQ(board.price, std::numeric_limits<int>::max());
}

TEST_F(GameDataTest, RecordsAreWrittenInTheirStoredForm) {
    // The end date does not fit in 32 bits and must be written whole.
    EXPECT_EQ(JsonHelper::Serialize(AdBox{.type = 2, .startDate = 1, .endDate = 5'000'000'000}),
              "{\n  \"type\": 2,\n  \"startDate\": 1,\n  \"endDate\": 5000000000\n}");

    DataManager::SaveBoardData();
    const std::string boards = Prefs::GetString("vosk_board_data");
    // Whole floats keep their ".0", 0.1 is not written with the digits of its float rounding, and
    // an absent text is written as null instead of being left out.
    EXPECT_THAT(boards, HasSubstr("\"a\": 1.0,\n    \"b\": 0.1,\n"));
    EXPECT_THAT(boards, HasSubstr("\"MaxHealth\": \"t039\""));
    EXPECT_THAT(boards, HasSubstr("\"effectPrefabPath\": null"));
    EXPECT_THAT(boards, HasSubstr("\"CoinRewardByNext\": 10.0\n  }"));

    data->ObtainArtifact();
    const auto arctic = nlohmann::ordered_json::parse(Prefs::GetString("vosk_chapter_data"))[0];
    // The ordered JSON type keeps members as they were written, so back() is the last member in
    // the text.
    EXPECT_EQ(arctic.back(), "Arctic");
    for (const auto& painting : arctic["galleryImageList"]) {
        // The two must differ: a collected piece is stored without parentImage, and one still to
        // be found carries it.
        for (const auto& piece : painting["pieceList"]) EXPECT_NE(piece["isCollected"], piece.contains("parentImage"));
    }
}

TEST_F(GameDataTest, LoadingOrdersAndMendsWhatIsStored) {
    // The authored boards, last first, with values of their own in the first two.
    auto boards = nlohmann::ordered_json::parse(*Resources::Text("vosk_board_data"));
    std::ranges::reverse(boards);
    // After the reversal board 0 is last and board 1 is second from last, so these are the two
    // boards that get altered values.
    boards[boards.size() - 2].update(R"({"c": 2, "buyType": "JEWEL", "unknown": [1], "CurrRectReward": "x"})"_json);
    boards.back().update(
        R"({"a": 1, "b": 0, "c": 2, "d": 100, "price": 1, "abilityTitleKeyTable": {"Landing": "mine"}})"_json);
    Prefs::SetString("vosk_board_data", boards.dump());
    data->GetChapterByID(7)->goalDistance = 5000;
    data->GetChapterByID(7)->isInfinityMode = true;
    DataManager::SaveChapterData();
    Restart();

    // The constants are the authored ones, whatever the save holds.
    EXPECT_EQ(data->GetBoardByID(0)->price, 2200);
    EXPECT_EQ(data->GetBoardByID(0)->abilityTitleKeyTable[BoardData::BoardAbilityType::Landing], "t034");
    EXPECT_EQ(data->GetBoardByID(1)->buyType, BoardData::BuyType::COIN);
    // Reading a record by itself keeps the stored "mine" and fills in the other five abilities; it
    // is the launch that puts the authored text back, as checked above.
    const auto read = JsonHelper::DeserializeToList<std::shared_ptr<BoardData>>(
        R"([{"abilityTitleKeyTable": {"Landing": "mine"}}])")[0];
    EXPECT_EQ(read->abilityTitleKeyTable.size(), 6u);
    EXPECT_EQ(read->abilityTitleKeyTable.at(BoardData::BoardAbilityType::Landing), "mine");
    EXPECT_EQ(data->GetChapterByID(7)->goalDistance, 1500);
    EXPECT_FALSE(data->GetChapterByID(7)->isInfinityMode);
    // The list was stored backwards, so finding board 26 at place 26 shows that loading restored
    // the order.
    EXPECT_EQ(data->GetBoardByID(26)->index, 26);
}

}  // namespace
