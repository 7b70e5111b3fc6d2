#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "engine/storage/Prefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/json/JsonHelper.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/ChapterData.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/CharacterData.h"
#include "game/data/records/UserData.h"
#include "game/data/store/DataManager.h"
#include "game/data/tables/TableManager.h"
#include "support/GameDataTest.h"

using Kestrow::DataManager;
using Kestrow::GameDataManager;
using nlohmann::json;

namespace {

/// The stored lists and player record of a save, as the authored tables seed them, for a case to change.
struct Save {
    json user = Authored("vosk_player_data");
    json boards = Authored("vosk_board_data");
    json riders = Authored("vosk_character_data");
    json levels = Authored(DataManager::kLevelTable);
    json chapters = Authored("vosk_chapter_data");

    static json Authored(const char* asset) { return json::parse(*Resources::Text(asset)); }
    /// The authored list that the records stored under `key` are merged into.
    static json AuthoredList(const std::string& key) {
        return Authored(key == "vosk_chapter_level_data" ? DataManager::kLevelTable : key.c_str());
    }

    /// With progress in every list: the player's part that each case of `StoredProgressTest` must keep.
    static Save WithProgress() {
        Save save;
        save.boards[0].update(R"({"level": 7})"_json);
        save.boards[3].update(R"({"isBuy": true, "level": 4, "levelCoinReward": 30.0})"_json);
        save.boards[20]["isBuy"] = true;
        save.riders[1].update(R"({"isBuy": true, "level": 3})"_json);
        save.levels[0].update(R"({"isPass": true, "stars": 3})"_json);
        save.levels[1].update(R"({"isPass": true, "stars": 2})"_json);
        json& seoul = save.chapters[1];
        seoul.update(R"({"isPurchased": true, "highDistance": 900.0, "highScore": 1234.0})"_json);
        seoul["galleryImageList"][0]["pieceList"][2]["isCollected"] = true;
        seoul["galleryImageList"][1]["isRewardGot"] = true;
        save.user.update({{"userName", "Mira"}, {"selectedCharacterIndex", 1}});
        return save;
    }

    json& List(std::string_view key) {
        return key == "vosk_board_data"       ? boards
               : key == "vosk_character_data" ? riders
               : key == "vosk_chapter_data"   ? chapters
                                              : levels;
    }

    void Store() const {
        Prefs::SetString("vosk_player_data", user.dump());
        Prefs::SetString("vosk_board_data", boards.dump());
        Prefs::SetString("vosk_character_data", riders.dump());
        Prefs::SetString("vosk_chapter_level_data", levels.dump());
        Prefs::SetString("vosk_chapter_data", chapters.dump());
    }
};

/// What a save selects, by place, and what the game must take it for.
struct Selections {
    const char* name;
    std::function<void(Save&)> change;
    bool told;  // of records that had to be dropped
    int board;  // the ID of the board equipped after the launch
    int rider;
    int level;  // the id of the selected level, and of the furthest one opened
    int furthest;
};

void PrintTo(const Selections& selections, std::ostream* out) {
    *out << selections.name;
}

/// A record of an identity that this table lacks, at a place of the stored list.
void Retired(json& list, int place, const char* identity) {
    json record = list[0];
    record[identity] = 1000;
    list.insert(list.begin() + place, record);
}

void Unlock(int lastLevelID) {
    for (int id = 2; id <= lastLevelID; ++id) Prefs::SetString("Curr_Level_Is_Unlock_" + std::to_string(id), "0");
}

const Selections kSelections[]{
    {"ARetiredBoardBeforeTheEquippedOne",
     [](Save& save) {
         save.boards[10]["isBuy"] = true;  // board 11
         Retired(save.boards, 2, "ID");
         save.user["selectedBoardIndex"] = 11;
     },
     true, 11, 0, 1, 1},
    {"BoardsOfIdentitiesAllUnknown",
     [](Save& save) {
         for (json& board : save.boards) board["ID"] = board["ID"].get<int>() + 1000;
         save.boards[10]["isBuy"] = true;
         save.user["selectedBoardIndex"] = 10;
     },
     true, 1, 0, 1, 1},
    {"AnUnreadableRiderBeforeTheEquippedOne",
     [](Save& save) {
         save.riders[3]["isBuy"] = true;
         save.riders.insert(save.riders.begin() + 1, "no rider");
         save.user["selectedCharacterIndex"] = 4;
     },
     true, 1, 3, 1, 1},
    {"ARiderListSetAside",
     [](Save& save) {
         save.riders = json::object();
         save.user["selectedCharacterIndex"] = 3;
     },
     true, 1, 0, 1, 1},
    {"ARetiredLevelBeforeTheSelectedOne",
     [](Save& save) {
         Unlock(6);
         Retired(save.levels, 2, "id");
         save.user["selectedLevelIndex"] = save.user["optionalMaxLevel"] = 6;  // level 6
         save.user["selectChapterID"] = 4;                                     // its chapter
     },
     true, 1, 0, 6, 6},
    {"TheSelectedLevelRetired",
     [](Save& save) {
         Unlock(5);
         Retired(save.levels, 5, "id");
         save.user["selectedLevelIndex"] = save.user["optionalMaxLevel"] = 5;
         save.user["selectChapterID"] = 7;
     },
     true, 1, 0, 5, 5},
};

class SelectionsTest : public GameTest, public testing::WithParamInterface<Selections> {};

// The player record points at places in the lists. A save of another table, or one that lost a record, holds its
// records at other places than the table does: the selections follow their records there, and where a record is gone
// or not the player's, the equipped board or rider is the first owned one and the level the furthest one unlocked.
TEST_P(SelectionsTest, FollowTheirRecordsIntoTheTable) {
    const Selections& test = GetParam();
    Launch("--scene main_runtime --language EN");
    Save save;
    test.change(save);
    save.Store();
    if (test.told) Drive("until tappable \"Alert OK\"\ntap \"Alert OK\"");
    Drive("until tappable Riders");

    const GameDataManager& data = GameDataManager::Instance();
    const UserData& user = *data.userData();
    EXPECT_EQ(data.GetEquipedBoard()->ID, test.board);
    EXPECT_TRUE(data.GetEquipedBoard()->isBuy);
    EXPECT_EQ(data.GetEquipedCharacter()->ID, test.rider);
    EXPECT_TRUE(data.GetEquipedCharacter()->isBuy);
    EXPECT_EQ(data.GetCurrLevel(), test.level);
    EXPECT_EQ(data.GetChapterLevel(user.optionalMaxLevel)->LevleID, test.furthest);
    EXPECT_EQ(user.GetSelectedChapter()->MySortingOrder(), data.GetCurrChapterLevel()->chapterID)
        << "the selected chapter is the selected level's";

    Drive("level 1\nuntil hero.board contains Board");
    Drive(Format("expect hero.board == {0}\nexpect hero.rider == Rider{1}",
                 data.GetEquipedBoard()->prefabPath.substr(sizeof "Boards"), test.rider));
}

INSTANTIATE_TEST_SUITE_P(Saves, SelectionsTest, testing::ValuesIn(kSelections),
                         [](const testing::TestParamInfo<Selections>& info) { return info.param.name; });

/// One record of a stored list changed, and what must become of that record.
struct RecordCase {
    const char* what;
    const char* key;
    int place;
    json change;  // merged into the record; a patch of it where it is a list; any other value takes its place
    bool told;
    std::function<void(const GameDataManager&)> expect;
};

class StoredProgressTest : public GameDataTest {
protected:
    /// Stores the save with the case's change, launches on it twice, and checks each time that the progress is kept.
    void Run(const RecordCase& test) {
        SCOPED_TRACE(std::string(test.key) + ", " + test.what);
        Save save = Save::WithProgress();
        json& record = save.List(test.key).at(test.place);
        if (test.change.is_object()) {
            record.update(test.change);
        } else if (test.change.is_array()) {
            record = record.patch(test.change);
        } else {
            record = test.change;
        }
        save.Store();
        Launches(test.key, test.told, test.expect);
    }

    /// Launches twice on the save as stored, and checks each time that the progress is kept.
    void Launches(const std::string& key, bool told, const std::function<void(const GameDataManager&)>& expect) {
        const std::string text = Prefs::GetString(key);
        Restart();
        ExpectProgressKept();
        expect(*data);
        ExpectTold(told);
        if (told) {
            EXPECT_EQ(Prefs::GetString(key + "_unreadable"), text);
        }
        Restart();
        ExpectProgressKept();
        expect(*data);
        ExpectTold(false);
    }

    void ExpectProgressKept() const {
        const auto board = [this](int place) { return data->GetBoardByID(place); };
        EXPECT_EQ(board(0)->level, 7);
        EXPECT_TRUE(board(3)->isBuy && board(3)->level == 4) << board(3)->isBuy << " " << board(3)->level;
        EXPECT_EQ(board(3)->price, 7431) << "priced by the authored curve at its level";
        EXPECT_TRUE(board(20)->isBuy);
        const CharacterData& rider = *data->characterArray.at(1);
        EXPECT_TRUE(rider.isBuy && rider.level == 3) << rider.isBuy << " " << rider.level;
        EXPECT_EQ(rider.health, TableManager::Instance().GetCharacterLevelByID(1, 3)->health) << "of his level";
        for (int place : {0, 1}) {
            EXPECT_TRUE(data->GetChapterLevel(place)->isPass) << "level " << place + 1;
        }
        EXPECT_EQ(data->GetChapterLevel(0)->stars, 3);
        ASSERT_EQ(data->chapterData->chapterList.size(), 8);
        const Chapter& seoul = *data->chapterData->GetChapterByID(6);
        EXPECT_TRUE(seoul.isPurchased);
        EXPECT_EQ(seoul.highDistance, 900);
        EXPECT_EQ(seoul.highScore, 1234);
        EXPECT_TRUE(seoul.galleryImageList.at(0)->pieceList.at(2)->isCollected);
        EXPECT_TRUE(seoul.galleryImageList.at(1)->isRewardGot);
    }

    void ExpectTold(bool told) {
        Drive(told ? "until tappable " + AlertOk() + "\ntap " + AlertOk() + "\nuntil hidden " + AlertOk()
                   : "wait 0.2\nexpect buttons lacks " + AlertOk());
    }
};

std::function<void(const GameDataManager&)> Board(int place, bool owned, int level) {
    return [=](const GameDataManager& data) {
        EXPECT_EQ(data.GetBoardByID(place)->isBuy, owned);
        EXPECT_EQ(data.GetBoardByID(place)->level, level);
    };
}

std::function<void(const GameDataManager&)> Rider(int place, bool owned, int level) {
    return [=](const GameDataManager& data) {
        const CharacterData& rider = *data.characterArray.at(place);
        EXPECT_EQ(rider.isBuy, owned);
        EXPECT_EQ(rider.level, level);
        EXPECT_EQ(rider.health, TableManager::Instance().GetCharacterLevelByID(rider.ID, level)->health)
            << "of his level";
    };
}

// Of the player's part of a record, a value that cannot be read reads as a new save holds it and the rest stands; a
// record whose identity cannot be read is dropped. The player is told once. A value that the table authors comes from
// the table whatever the save holds, so a bad one costs nothing.
TEST_F(StoredProgressTest, OneBadValueCostsOnlyItself) {
    const RecordCase cases[]{
        {"stars as text", "vosk_board_data", 6, R"({"isBuy": true, "stars": "4"})"_json, false, Board(6, true, 1)},
        {"owned as text", "vosk_board_data", 6, R"({"isBuy": "yes", "level": 5})"_json, true, Board(6, false, 5)},
        {"a level of null", "vosk_board_data", 6, R"({"isBuy": true, "level": null})"_json, true, Board(6, true, 1)},
        {"an identity as text", "vosk_board_data", 6, R"({"isBuy": true, "ID": "7"})"_json, true, Board(6, false, 1)},
        {"no object", "vosk_board_data", 6, "a board", true, Board(6, false, 1)},
        {"null", "vosk_board_data", 6, nullptr, true, Board(6, false, 1)},
        {"a rider owned as text", "vosk_character_data", 3, R"({"isBuy": "yes", "level": 2})"_json, true,
         [](const GameDataManager& data) {
             EXPECT_FALSE(data.characterArray[3]->isBuy);
             EXPECT_EQ(data.characterArray[3]->level, 2);
         }},
        {"a rider without his identity", "vosk_character_data", 2,
         R"([{"op": "remove", "path": "/ID"}, {"op": "add", "path": "/isBuy", "value": true},
             {"op": "add", "path": "/level", "value": 30}])"_json,
         true,
         [](const GameDataManager& data) {
             EXPECT_EQ(data.characterArray[0]->level, 1) << "no identity is no rider's";
             EXPECT_FALSE(data.characterArray[2]->isBuy);
         }},
        {"stars as a word", "vosk_chapter_level_data", 4, R"({"isPass": true, "stars": "three"})"_json, true,
         [](const GameDataManager& data) {
             EXPECT_TRUE(data.GetChapterLevel(4)->isPass);
             EXPECT_EQ(data.GetChapterLevel(4)->stars, 0);
         }},
        {"a best score as text", "vosk_chapter_data", 2, R"({"highDistance": 300.0, "highScore": "12"})"_json, true,
         [](const GameDataManager& data) {
             EXPECT_EQ(data.chapterData->GetChapterByID(1)->highDistance, 300);
             EXPECT_EQ(data.chapterData->GetChapterByID(1)->highScore, 0);
         }},
        {"a best score beyond a float", "vosk_chapter_data", 2, R"({"isPurchased": true, "highScore": 1e300})"_json,
         true,
         [](const GameDataManager& data) {
             EXPECT_TRUE(data.chapterData->GetChapterByID(1)->isPurchased);
             EXPECT_EQ(data.chapterData->GetChapterByID(1)->highScore, 0);
         }},
        {"bought as text", "vosk_chapter_data", 2, R"({"isPurchased": "yes", "highDistance": 300.0})"_json, true,
         [](const GameDataManager& data) {
             EXPECT_FALSE(data.chapterData->GetChapterByID(1)->isPurchased);
             EXPECT_EQ(data.chapterData->GetChapterByID(1)->highDistance, 300);
         }},
        {"a piece collected as text", "vosk_chapter_data", 1,
         R"([{"op": "add", "path": "/galleryImageList/0/pieceList/3/isCollected", "value": "yes"}])"_json, true,
         [](const GameDataManager& data) {
             EXPECT_FALSE(data.chapterData->GetChapterByID(6)->galleryImageList.at(0)->pieceList.at(3)->isCollected);
         }},
        {"a piece without its identity", "vosk_chapter_data", 1,
         R"([{"op": "remove", "path": "/galleryImageList/0/pieceList/0/pieceID"},
             {"op": "add", "path": "/galleryImageList/0/pieceList/0/isCollected", "value": true}])"_json,
         true,
         [](const GameDataManager& data) {
             EXPECT_FALSE(data.chapterData->GetChapterByID(6)->galleryImageList.at(0)->pieceList.at(0)->isCollected);
         }},
    };
    for (const RecordCase& test : cases) Run(test);
}

// A member nested far deeper than the game ever writes costs its record, or the player record whole, and the game
// starts on the rest.
TEST_F(StoredProgressTest, AMemberNestedTooDeepCostsItsRecord) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const auto& [key, place] :
         {std::pair{"vosk_board_data", 6}, std::pair{"vosk_chapter_data", 2}, std::pair{"vosk_player_data", -1}}) {
        SCOPED_TRACE(key);
        Save save = Save::WithProgress();
        json& record = place < 0 ? save.user : save.List(key).at(place);
        record[place < 0 ? "achievements" : "notes"] = "DEEP";
        save.Store();
        // Spliced into the text: a tree so deep could not be copied here either.
        std::string text = Prefs::GetString(key);
        text.replace(text.find("\"DEEP\""), 6, deep);
        Prefs::SetString(key, text);
        Restart();
        ExpectProgressKept();
        ExpectTold(true);
        EXPECT_EQ(Prefs::GetString(std::string(key) + "_unreadable"), text);
        EXPECT_LT(Prefs::GetString(key).size(), 100'000U) << "stored again without it";
        Restart();
        ExpectProgressKept();
        ExpectTold(false);
    }
}

// A list is cut into its records by its structure alone, whatever the texts in them hold.
TEST_F(StoredProgressTest, BracketsAndQuotesInATextAreNoEndOfItsRecord) {
    const json text = R"({"notes": "] }, {\"ID\": 9} [ \\\" \u00e9 ,"})"_json;
    Run({"a note", "vosk_board_data", 3, text, false, [](const GameDataManager&) {}});
}

// A byte that is no UTF-8, or a control character, inside a text costs the value that holds it: nothing where the table
// authors it, and only itself where it is the player's. A stray token inside a record costs that record alone, and one
// between records nothing.
TEST_F(StoredProgressTest, ABadByteCostsOnlyWhatHoldsIt) {
    struct Damage {
        const char* key;
        std::string_view stored;  // what is damaged, as stored
        std::string damaged;
        bool told;
        std::function<void(const GameDataManager&)> expect;
    };
    const auto named = [](const GameDataManager& data) { EXPECT_EQ(data.GetBoardByID(6)->name, "Colorful"); };
    const auto painted = [](const GameDataManager& data) {
        EXPECT_EQ(data.chapterData->GetChapterByID(6)->galleryImageList.at(0)->artist, "Dan Haneulbit");
    };
    const auto unnamed = [](const GameDataManager& data) {
        EXPECT_EQ(data.userData()->userName, "");
        EXPECT_EQ(data.GetEquipedCharacter()->ID, 1);
    };
    std::vector<Damage> cases;
    // A lead byte without the rest, bytes that are never UTF-8, control characters, and forms that UTF-8 refuses: a
    // longer one than the character needs, a UTF-16 half, and one beyond U+10FFFF.
    for (const std::string& byte : {std::string("\xC3"), std::string("\xFF"), std::string("\x80"), std::string("\x01"),
                                    std::string("\n"), std::string(1, '\0'), std::string("\xC0\xAF"),
                                    std::string("\xED\xA0\x80"), std::string("\xF4\x90\x80\x80")}) {
        cases.push_back({"vosk_board_data", R"("Colorful")", "\"C" + byte + "olorful\"", false, named});
        cases.push_back({"vosk_chapter_data", R"("Dan Haneulbit")", "\"D" + byte + "an Haneulbit\"", false, painted});
        cases.push_back({"vosk_player_data", R"("Mira")", "\"M" + byte + "ira\"", true, unnamed});
    }
    cases.push_back({"vosk_player_data", R"("Mira")", "\"Mira \xEB\xAF\xB8\xEB\x9D\xBC \xF0\x9F\x8F\x82\"", false,
                     [](const GameDataManager& data) { EXPECT_EQ(data.userData()->userName, "Mira 미라 🏂"); }});
    cases.push_back({"vosk_board_data", R"("Colorful")", R"(NaN)", true, Board(6, false, 1)});
    cases.push_back({"vosk_board_data", R"("Colorful")", R"("Colorful" x)", true, Board(6, false, 1)});
    // The comma after board 4, which is the player's, flipped: the brackets still show each record.
    cases.push_back({"vosk_board_data", R"(},{"ID":5,)", R"(}-{"ID":5,)", false, Board(4, false, 1)});
    for (const Damage& test : cases) {
        SCOPED_TRACE(std::string(test.key) + ": " + testing::PrintToString(test.damaged));
        Save::WithProgress().Store();
        std::string text = Prefs::GetString(test.key);
        text.replace(text.find(test.stored), test.stored.size(), test.damaged);
        Prefs::SetString(test.key, text);
        Launches(test.key, test.told, test.expect);
    }
}

// A level beyond the highest that a board or rider can reach is brought down to it, and one below the first up to it;
// he stays the player's. A whole number written with a fraction of nothing is that number.
TEST_F(StoredProgressTest, ALevelOutOfRangeIsTheNearestThatPlayReaches) {
    const RecordCase cases[]{
        {"a board at level 0", "vosk_board_data", 5, R"({"isBuy": true, "level": 0})"_json, false, Board(5, true, 1)},
        {"a board below nothing", "vosk_board_data", 5, R"({"isBuy": true, "level": -2147483648})"_json, false,
         Board(5, true, 1)},
        {"a level with a fraction of nothing", "vosk_board_data", 5, R"({"isBuy": true, "level": 3.0})"_json, false,
         Board(5, true, 3)},
        {"an identity with a fraction of nothing", "vosk_board_data", 5,
         R"({"ID": 6.0, "isBuy": true, "level": 3})"_json, false, Board(5, true, 3)},
        {"a rider at level 0", "vosk_character_data", 2, R"({"isBuy": true, "level": 0})"_json, false,
         Rider(2, true, 1)},
        {"a rider at level -1", "vosk_character_data", 2, R"({"isBuy": true, "level": -1})"_json, false,
         Rider(2, true, 1)},
        {"a rider's level with a fraction of nothing", "vosk_character_data", 2,
         R"({"isBuy": true, "level": 4.0})"_json, false, Rider(2, true, 4)},
        {"the highest number", "vosk_board_data", 5, R"({"isBuy": true, "level": 2147483647})"_json, false,
         [](const GameDataManager& data) {
             const BoardData& board = *data.GetBoardByID(5);
             EXPECT_TRUE(board.isBuy);
             EXPECT_EQ(board.level, board.MaxLevel);
             EXPECT_FLOAT_EQ(board.CoinAdition, board.a + board.b * static_cast<float>(board.MaxLevel - 1));
         }},
        {"one level more", "vosk_board_data", 5, R"({"isBuy": true, "level": 31})"_json, false,
         [](const GameDataManager& data) { EXPECT_EQ(data.GetBoardByID(5)->level, 30); }},
        {"a rider", "vosk_character_data", 2, R"({"isBuy": true, "level": 99})"_json, false,
         [](const GameDataManager& data) {
             EXPECT_TRUE(data.characterArray[2]->isBuy);
             EXPECT_EQ(data.characterArray[2]->level, CharacterData::maxLevel);
         }},
    };
    for (const RecordCase& test : cases) Run(test);
}

/// Progress in the record at `place`, and other progress in a second record of its identity.
struct Twice {
    const char* key;
    int place;
    std::function<void(json& record, json& copy)> change;
    std::function<void(const GameDataManager&)> expect;
};

void Collect(json& chapter, int painting, int piece) {
    chapter["galleryImageList"][painting]["pieceList"][piece]["isCollected"] = true;
}

// Of two records of one identity, wherever each stands, the progress of both is kept: what either owns, passed,
// bought, collected or was rewarded, and the higher of each count of stars, distance and score. A level is progress
// only with its ownership: of a board or rider, the owned record's level holds, and its level-up coins go with it.
// Nothing is lost, so nothing is told; what the join changed is stored at once.
TEST_F(StoredProgressTest, OfTwoRecordsOfOneIdentityTheProgressOfBothIsKept) {
    const Twice cases[]{
        {"vosk_board_data", 8,
         [](json& board, json& copy) {
             board.update(R"({"isBuy": false, "level": 30})"_json);
             copy.update(R"({"isBuy": true, "level": 1})"_json);
         },
         [](const GameDataManager& data) {
             EXPECT_TRUE(data.GetBoardByID(8)->isBuy);
             EXPECT_EQ(data.GetBoardByID(8)->level, 1);
         }},
        {"vosk_board_data", 9,
         [](json& board, json& copy) {
             board.update(R"({"isBuy": true, "level": 5, "levelCoinReward": 40.0})"_json);
             copy.update(R"({"isBuy": true, "level": 6, "levelCoinReward": 70.0})"_json);
         },
         [](const GameDataManager& data) {
             EXPECT_EQ(data.GetBoardByID(9)->level, 6);
             EXPECT_EQ(data.GetBoardByID(9)->levelCoinReward, 70);
         }},
        {"vosk_character_data", 4,
         [](json& rider, json& copy) {
             rider.update(R"({"isBuy": true, "level": 2})"_json);
             copy["level"] = 4;
         },
         [](const GameDataManager& data) {
             EXPECT_TRUE(data.characterArray[4]->isBuy);
             EXPECT_EQ(data.characterArray[4]->level, 2);
         }},
        {"vosk_chapter_level_data", 5,
         [](json& level, json& copy) {
             level["isPass"] = true;
             copy["stars"] = 3;
         },
         [](const GameDataManager& data) {
             EXPECT_TRUE(data.GetChapterLevel(5)->isPass);
             EXPECT_EQ(data.GetChapterLevel(5)->stars, 3);
         }},
        {"vosk_chapter_data", 2,
         [](json& chapter, json& copy) {
             chapter.update(R"({"isPurchased": true, "highDistance": 700.0, "highScore": 50.0})"_json);
             for (int piece : {0, 1, 2}) Collect(chapter, 0, piece);
             chapter["galleryImageList"][1]["isRewardGot"] = true;
             copy.update(R"({"highDistance": 600.0, "highScore": 51.0})"_json);
             Collect(copy, 0, 3);
         },
         [](const GameDataManager& data) {
             const Chapter& chapter = *data.chapterData->GetChapterByID(1);
             EXPECT_TRUE(chapter.isPurchased);
             EXPECT_EQ(chapter.highDistance, 700);
             EXPECT_EQ(chapter.highScore, 51);
             for (int piece : {0, 1, 2, 3})
                 EXPECT_TRUE(chapter.galleryImageList.at(0)->pieceList.at(piece)->isCollected);
             EXPECT_TRUE(chapter.galleryImageList.at(1)->isRewardGot);
         }},
    };
    for (const Twice& test : cases) {
        for (const bool copyFirst : {true, false}) {
            SCOPED_TRACE(std::string(test.key) + (copyFirst ? ", the copy first" : ", the copy last"));
            Save save = Save::WithProgress();
            json& list = save.List(test.key);
            json copy = Save::AuthoredList(test.key)[test.place];
            test.change(list[test.place], copy);
            list.insert(copyFirst ? list.begin() : list.end(), copy);
            save.Store();
            for (int launch = 0; launch < 2; ++launch) {
                Restart();
                ExpectProgressKept();
                test.expect(*data);
                ExpectTold(false);
                EXPECT_EQ(json::parse(Prefs::GetString(test.key)).size(), Save::AuthoredList(test.key).size())
                    << "stored joined";
            }
        }
    }
}

/// `record` as text, with `members` in place of its member "@".
std::string WithMembers(const json& record, const char* members) {
    std::string text = record.dump();
    text.replace(text.find(R"("@":0)"), 5, members);
    return text;
}

void Whole(json& chapter, int painting) {
    for (int piece = 0; piece < 8; ++piece) Collect(chapter, painting, piece);
}

/// A record of a stored list that holds copies inside it, and what must become of it.
struct Inside {
    const char* what;
    const char* key;
    int place;
    std::function<std::string(json& record)> text;  // of the record, changed
    std::function<void(const GameDataManager&)> expect;
};

std::function<void(const GameDataManager&)> Painting(int chapterID, int painting, bool rewarded) {
    return [=](const GameDataManager& data) {
        const GalleryImage& image = *data.chapterData->GetChapterByID(chapterID)->galleryImageList.at(painting);
        EXPECT_TRUE(image.IsComplete());
        EXPECT_EQ(image.isRewardGot, rewarded);
    };
}

// Two entries of one painting or piece inside a record, and a member given twice in one object, are joined by the rule
// that joins two records of one identity, at every depth: a reward taken in either is taken, a piece collected in
// either is collected, and of a board the owned copy's level holds.
TEST_F(StoredProgressTest, OfCopiesInsideOneRecordTheProgressOfAllIsKept) {
    const Inside cases[]{
        {"a painting twice, the reward taken in the first", "vosk_chapter_data", 0,
         [](json& arctic) {
             Whole(arctic, 0);
             json& paintings = arctic["galleryImageList"];
             paintings[0]["isRewardGot"] = true;
             json copy = paintings[0];
             copy["isRewardGot"] = false;
             paintings.push_back(copy);
             return arctic.dump();
         },
         Painting(0, 0, true)},
        {"a painting twice, the reward taken in the second", "vosk_chapter_data", 0,
         [](json& arctic) {
             json& paintings = arctic["galleryImageList"];
             paintings.push_back(paintings[0]);
             Whole(arctic, 0);
             paintings[3]["isRewardGot"] = true;
             return arctic.dump();
         },
         Painting(0, 0, true)},
        {"a reward mark given twice", "vosk_chapter_data", 0,
         [](json& arctic) {
             Whole(arctic, 0);
             arctic["galleryImageList"][0].erase("isRewardGot");
             arctic["galleryImageList"][0]["@"] = 0;
             return WithMembers(arctic, R"("isRewardGot": true, "isRewardGot": false)");
         },
         Painting(0, 0, true)},
        {"a piece twice, collected and then not", "vosk_chapter_data", 0,
         [](json& arctic) {
             Whole(arctic, 0);
             arctic["galleryImageList"][0]["pieceList"].push_back(R"({"pieceID": 3, "isCollected": false})"_json);
             return arctic.dump();
         },
         Painting(0, 0, false)},
        {"the pieces of a painting given twice", "vosk_chapter_data", 0,
         [](json& arctic) {
             Whole(arctic, 0);
             json& painting = arctic["galleryImageList"][0];
             const std::string pieces = R"("pieceList": )" + painting["pieceList"].dump() +
                                        R"(, "pieceList": [{"pieceID": 3, "isCollected": false}])";
             painting.erase("pieceList");
             painting["@"] = 0;
             return WithMembers(arctic, pieces.c_str());
         },
         Painting(0, 0, false)},
        {"members of a chapter given twice", "vosk_chapter_data", 2,
         [](json& sichuan) {
             sichuan.erase("isPurchased");
             sichuan.erase("highScore");
             sichuan["@"] = 0;
             return WithMembers(sichuan, R"("isPurchased": true, "highScore": 50.0, "isPurchased": false, )"
                                         R"("highScore": 40.0)");
         },
         [](const GameDataManager& data) {
             EXPECT_TRUE(data.chapterData->GetChapterByID(1)->isPurchased);
             EXPECT_EQ(data.chapterData->GetChapterByID(1)->highScore, 50);
         }},
        {"members of a board given twice", "vosk_board_data", 10,
         [](json& board) {
             board.erase("isBuy");
             board["@"] = 0;
             return WithMembers(board, R"("isBuy": false, "level": 30, "isBuy": true, "level": 1)");
         },
         Board(10, true, 1)},
    };
    for (const Inside& test : cases) {
        SCOPED_TRACE(test.what);
        Save save = Save::WithProgress();
        json& record = save.List(test.key).at(test.place);
        const std::string text = test.text(record);
        record = "RECORD";
        save.Store();
        std::string list = Prefs::GetString(test.key);
        list.replace(list.find(R"("RECORD")"), 8, text);
        Prefs::SetString(test.key, list);
        for (int launch = 0; launch < 2; ++launch) {
            Restart();
            ExpectProgressKept();
            test.expect(*data);
            ExpectTold(false);
            EXPECT_NE(Prefs::GetString(test.key), list) << "stored joined";
        }
    }
}

// The chapters of another table keep the player's part by identity, and take the rest from the table.
TEST_F(StoredProgressTest, TheChaptersOfAnotherTableKeepThePlayersPart) {
    Save save = Save::WithProgress();
    for (json& chapter : save.chapters) {
        chapter.update(R"({"chapterName": "Other", "coinPrice": 1, "difficulty": 9})"_json);
        chapter["galleryImageList"][0]["rewardAmount"] = 1;
    }
    save.chapters.erase(save.chapters.end() - 1);  // the last one is the table's own
    std::ranges::reverse(save.chapters);
    json unknown = save.chapters[0];
    unknown["chapterID"] = 9;
    save.chapters.push_back(unknown);
    save.Store();
    Restart();
    ExpectProgressKept();
    const ChapterData& chapters = *data->chapterData;
    EXPECT_EQ(chapters.GetChapterByID(6)->chapterName, "SEOUL");
    EXPECT_EQ(chapters.GetChapterByID(6)->coinPrice, 15000);
    EXPECT_EQ(chapters.GetChapterByID(6)->galleryImageList.at(0)->rewardAmount, 10000);
    EXPECT_EQ(chapters.GetChapterByID(7)->chapterName, "NEOCITY");
    EXPECT_EQ(chapters.chapterList.front()->chapterID, 0) << "in the order shown";
    ExpectTold(true);
}

/// A selection of the player record as a save holds it, and what the launch takes the selections for.
struct SelectionCase {
    const char* member;
    json value;
    bool told;
    int board;  // the ID of the board equipped
    int rider;
    int level;  // the id of the level selected
    int chapter;
};

// A selection that cannot be read is told, and kept aside with its record, as any other value of it that cannot be
// read; it reads as one out of range: the first owned board or rider, the furthest level unlocked, and the chapter of
// the level selected. The rest of the player record stands. A whole number written with a fraction of nothing is that
// number.
TEST_F(GameDataTest, ASelectionThatCannotBeReadCostsOnlyItselfAndIsTold) {
    json boards = Save::Authored("vosk_board_data");
    json riders = Save::Authored("vosk_character_data");
    boards[2]["isBuy"] = riders[1]["isBuy"] = true;
    Prefs::SetString("vosk_board_data", boards.dump());
    Prefs::SetString("vosk_character_data", riders.dump());
    Unlock(3);
    const SelectionCase cases[]{
        {"selectedLevelIndex", "5", true, 3, 1, 3, 1},
        {"selectedLevelIndex", 5.7, true, 3, 1, 3, 1},
        {"selectedLevelIndex", nullptr, true, 3, 1, 3, 1},
        {"selectedLevelIndex", 1e20, true, 3, 1, 3, 1},
        {"selectedLevelIndex", 99999999999, true, 3, 1, 3, 1},
        {"selectedLevelIndex", true, true, 3, 1, 3, 1},
        {"selectedLevelIndex", 1.0, false, 3, 1, 2, 2},
        {"selectedCharacterIndex", "two", true, 3, 0, 2, 2},
        {"selectedCharacterIndex", 2147483648, true, 3, 0, 2, 2},
        {"selectedCharacterIndex", nullptr, true, 3, 0, 2, 2},
        {"selectedCharacterIndex", json::array({1}), true, 3, 0, 2, 2},
        {"selectedBoardIndex", "2", true, 1, 1, 2, 2},
        {"selectChapterID", "x", true, 3, 1, 2, 6},
    };
    for (const SelectionCase& test : cases) {
        json user = Save::Authored("vosk_player_data");
        user.update({{"selectedBoardIndex", 2},
                     {"selectedCharacterIndex", 1},
                     {"selectedLevelIndex", 1},
                     {"optionalMaxLevel", 1},
                     {"selectChapterID", 2},
                     {"userName", "Mira"}});
        user[test.member] = test.value;
        const std::string stored = user.dump();
        SCOPED_TRACE(stored);
        Prefs::SetString("vosk_player_data", stored);
        for (const bool first : {true, false}) {
            Restart();
            EXPECT_EQ(data->GetEquipedBoard()->ID, test.board);
            EXPECT_EQ(data->GetEquipedCharacter()->ID, test.rider);
            EXPECT_EQ(data->GetCurrLevel(), test.level);
            EXPECT_EQ(data->userData()->optionalMaxLevel, 1);
            EXPECT_EQ(data->userData()->selectChapterID, test.chapter);
            EXPECT_EQ(data->userData()->userName, "Mira");
            if (first && test.told) {
                EXPECT_EQ(Prefs::GetString("vosk_player_data_unreadable"), stored);
                Drive("until tappable " + AlertOk() + "\ntap " + AlertOk() + "\nuntil hidden " + AlertOk());
            } else {
                Drive("wait 0.2\nexpect buttons lacks " + AlertOk());
            }
        }
    }
}

/// The player record as a save holds it with board 4 owned and equipped and a name, with `member` written as `text`.
std::string PlayerRecord(const char* member, const char* text) {
    json user = Save::Authored("vosk_player_data");
    user.update({{"userName", "Mira"}, {"selectedBoardIndex", 3}, {"isPlayingPurchasedChapter", true}});
    user[member] = "@";
    std::string stored = user.dump();
    stored.replace(stored.find("\"@\""), 3, text);
    return stored;
}

// A value of the player record that cannot be read reads as a new save holds it; the rest of the record stands, and
// the player is told once. A name that holds half of a pair of UTF-16 halves is no text, though the JSON around it is.
TEST_F(GameDataTest, AValueOfThePlayerRecordThatCannotBeReadCostsOnlyItself) {
    json boards = Save::Authored("vosk_board_data");
    boards[3]["isBuy"] = true;
    Prefs::SetString("vosk_board_data", boards.dump());
    const std::tuple<const char*, const char*> cases[]{{"userName", "5"},
                                                       {"userName", R"("Mi\ud800ra")"},
                                                       {"userName", R"("\udc00")"},
                                                       {"isPlayingPurchasedChapter", R"("yes")"},
                                                       {"virtualGoods", R"({"gem": "x"})"},
                                                       {"achievements", "7"}};
    for (const auto& [member, text] : cases) {
        const std::string stored = PlayerRecord(member, text);
        SCOPED_TRACE(stored);
        Prefs::SetString("vosk_player_data", stored);
        for (const bool first : {true, false}) {
            Restart();
            const UserData& user = *data->userData();
            EXPECT_EQ(data->GetEquipedBoard()->ID, 4);
            EXPECT_EQ(user.userName, member == std::string("userName") ? "" : "Mira");
            EXPECT_EQ(user.isPlayingPurchasedChapter, member != std::string("isPlayingPurchasedChapter"));
            EXPECT_FALSE(user.virtualGoods.has_value());
            if (first) {
                EXPECT_EQ(Prefs::GetString("vosk_player_data_unreadable"), stored);
                Drive("until tappable " + AlertOk() + "\ntap " + AlertOk() + "\nuntil hidden " + AlertOk());
            } else {
                Drive("wait 0.2\nexpect buttons lacks " + AlertOk());
            }
        }
    }
}

// A text of the player record's missions that holds JSON is written as that JSON, where the text sits, two deep: one
// whose JSON would then nest deeper than a stored record may is a value that cannot be read, and costs only itself. One
// that fits stays, across a save and the launch after it.
TEST_F(GameDataTest, AMissionTooDeepForItsPlaceCostsOnlyItself) {
    json boards = Save::Authored("vosk_board_data");
    boards[4]["isBuy"] = true;
    Prefs::SetString("vosk_board_data", boards.dump());
    const std::string mission = R"({"AchievementID":7,"ProgressCurrent":2})";
    for (const int depth : {62, 63, 100'000}) {
        SCOPED_TRACE(Format("{0} deep", depth));
        const std::string deep = std::string(depth, '[') + std::string(depth, ']');
        const bool fits = depth == 62;
        json user = Save::Authored("vosk_player_data");
        user.update({{"userName", "Mira"},
                     {"selectedBoardIndex", 4},
                     {"achievements", {{"selectedMission1_0", deep}, {"selectedMission2_0", mission}}}});
        Prefs::SetString("vosk_player_data", user.dump());
        for (const bool first : {true, false}) {
            Restart();
            const UserData& read = *data->userData();
            EXPECT_EQ(data->GetEquipedBoard()->ID, 5);
            EXPECT_EQ(read.userName, "Mira");
            ASSERT_TRUE(read.achievements.has_value());
            EXPECT_EQ(json::parse(read.achievements->at("selectedMission2_0")), json::parse(mission));
            const auto kept = read.achievements->find("selectedMission1_0");
            EXPECT_EQ(kept == read.achievements->end() ? "none" : kept->second, fits ? deep : "none");
            if (first && !fits) {
                EXPECT_EQ(Prefs::GetString("vosk_player_data_unreadable"), user.dump());
                Drive("until tappable " + AlertOk() + "\ntap " + AlertOk() + "\nuntil hidden " + AlertOk());
            } else {
                Drive("wait 0.2\nexpect buttons lacks " + AlertOk());
            }
            DataManager::SaveUserData();  // as choosing a level does
        }
    }
}

// The player record is one, so of a member given twice the last value holds, as it always did; the record is stored
// again at once without the first.
TEST_F(GameDataTest, OfAMemberOfThePlayerRecordGivenTwiceTheLastHolds) {
    json boards = Save::Authored("vosk_board_data");
    boards[3]["isBuy"] = true;
    Prefs::SetString("vosk_board_data", boards.dump());
    Prefs::SetString("vosk_player_data", PlayerRecord("userName", R"("Ann", "userName": "Mira")"));
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        EXPECT_EQ(data->userData()->userName, "Mira");
        EXPECT_EQ(data->GetEquipedBoard()->ID, 4);
        EXPECT_EQ(Prefs::GetString("vosk_player_data").find("Ann"), std::string::npos) << "stored again";
        Drive("wait 0.2\nexpect buttons lacks " + AlertOk());
    }
}

/// The stored boards and riders hold the owned records and levels that the game holds, in its order, and the stored
/// player record its selections.
void ExpectStoredAsHeld() {
    const GameDataManager& data = GameDataManager::Instance();
    const auto progress = [](const json& list) {
        std::vector<std::tuple<int, bool, int>> held;
        for (const json& record : list) {
            held.emplace_back(record.value("ID", -1), record.value("isBuy", false), record.value("level", 1));
        }
        return held;
    };
    EXPECT_EQ(progress(json::parse(Prefs::GetString("vosk_board_data"))),
              progress(json::parse(JsonHelper::Serialize(data.boardArray()))));
    EXPECT_EQ(progress(json::parse(Prefs::GetString("vosk_character_data"))),
              progress(json::parse(JsonHelper::Serialize(data.characterArray))));
    const json user = json::parse(Prefs::GetString("vosk_player_data"));
    EXPECT_EQ(user["selectedBoardIndex"], data.userData()->selectedBoardIndex);
    EXPECT_EQ(user["selectedCharacterIndex"], data.userData()->selectedCharacterIndex);
}

/// Stored lists that the merge changes though nothing in them is damaged, and what the launches after it show.
struct Merge {
    const char* name;
    std::function<void(Save&)> change;
    int board;  // the ID of the board equipped
    int rider;
};

// What the merge decides is stored at the launch that makes it, so that the launch after it, where the stored lists
// are those of the table, shows the same.
TEST_F(GameDataTest, WhatTheMergeDecidesHoldsAtTheLaunchAfterIt) {
    const Merge cases[]{
        {"ABoardAndARiderMissing",
         [](Save& save) {
             save.boards[3]["isBuy"] = save.riders[1]["isBuy"] = true;
             save.boards.erase(2);  // board 3
             save.riders.erase(0);
             save.user["selectedBoardIndex"] = 2;  // board 4
             save.user["selectedCharacterIndex"] = 0;
         },
         4, 1},
        {"TheRidersReversed",
         [](Save& save) {
             save.riders[3]["isBuy"] = true;
             std::ranges::reverse(save.riders);
             save.user["selectedCharacterIndex"] = std::ssize(save.riders) - 4;
         },
         1, 3},
        {"ABoardBeyondItsHighestLevel",
         [](Save& save) {
             save.boards[4].update(R"({"isBuy": true, "level": 31})"_json);
             save.user["selectedBoardIndex"] = 4;
         },
         5, 0},
    };
    for (const Merge& test : cases) {
        SCOPED_TRACE(test.name);
        Save save;
        test.change(save);
        save.Store();
        for (int launch = 1; launch <= 2; ++launch) {
            SCOPED_TRACE(Format("launch {0}", launch));
            Restart();
            EXPECT_EQ(data->GetEquipedBoard()->ID, test.board);
            EXPECT_EQ(data->GetEquipedCharacter()->ID, test.rider);
            EXPECT_EQ(data->GetBoardByID(4)->level, test.board == 5 ? 30 : 1);
            Drive("wait 0.2\nexpect buttons lacks " + AlertOk());
            ExpectStoredAsHeld();
        }
    }
}

}  // namespace
