/*
 * Checks what a launch makes of the stored preferences: which scenes it passes through, and how
 * stored records, balances and lists are accepted, set aside or merged with the authored tables.
 * The data tests share one cycle: write a raw value into Prefs, call Restart so the game loads it,
 * then compare Prefs or the loaded data with what should remain. Prefs outlives a Restart, so what
 * one case leaves there is where the next begins. That is why the loops take a fresh snapshot,
 * clear old copies or tap the alert away before going on.
 */
#include <nlohmann/json.hpp>

#include "driver/GameState.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "game/core/language/LanguageManager.h"
#include "game/core/language/Tr.h"
#include "game/data/store/DataManager.h"
#include "game/data/store/KeptAside.h"
#include "game/data/tables/GlobalProperties.h"
#include "game/data/tables/TableAsset.h"
#include "game/ui/tutorial/Tutorial.h"
#include "support/GameDataTest.h"

using Kestrow::DataManager;
using Kestrow::DataManagerBase;
using Kestrow::GameDataManager;
using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, AFirstLaunchSeedsTheRecordsAndPlaysTheOpening) {
    Launch();
    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Intro");
    // These records are seeded as the exact text of the asset that bears the same name as the key,
    // so the comparison is of raw text, not of parsed values.
    for (const char* key : {"vosk_player_data", "vosk_chapter_data", "vosk_board_data", "vosk_character_data"}) {
        EXPECT_EQ(Prefs::GetString(key), Resources::Text(key)) << key;
    }
    // The level list is seeded from an asset whose name differs from its key, so it cannot join
    // the loop above.
    EXPECT_EQ(Prefs::GetString("vosk_chapter_level_data"), Resources::Text("LevelConfigurationTable"));
    EXPECT_EQ(GameDataManager::Instance().totalCoin(), 10000);
    Drive("until scene Opening\nuntil scene Tutorial-Arctic");
}

TEST_F(StartUpTest, AnIntroThatNeverEndsIsLeftAfterTenSeconds) {
    Launch().Step();
    // With the animator frozen the intro can never reach its end, so only the time limit can move
    // the game on.
    Scene::Active().Find("intro")->Require<Animator>().speed = 0;
    // The two waits bracket the limit: 9.5 seconds is still inside it, and 9.5 + 0.7 = 10.2 is
    // past it.
    Wait(9.5f);
    EXPECT_EQ(Scenes::ActiveName(), "Intro");
    Wait(0.7f);
    EXPECT_NE(Scenes::ActiveName(), "Intro");
}

TEST_F(StartUpTest, TheLoginPanelLetsAGuestIn) {
    Launch().Step();
    // Freezing the intro keeps its scene open while the login panel is tried.
    Scene::Active().Find("intro")->Require<Animator>().speed = 0;
    // The button must be out of reach before the panel is shown, or the tap below would prove
    // nothing about ShowLoginBtns.
    EXPECT_FALSE(Driver::TapPoint("Guest Btn"));
    GameDataManager::Instance().ShowLoginBtns();
    Drive("wait 0.1\ntap \"Guest Btn\"\nwait 0.2\nexpect scene == LoadingScreen");
}

TEST_F(StartUpTest, AFinishedTutorialLeadsToTheMenuAndSoDoesALogOut) {
    Launch();
    Tutorial::SetAllComplete();
    Drive("until scene main_runtime");

    // Held across the log out to show that the old manager is gone afterwards: the reference tests
    // false once its object has been destroyed.
    const Ref<DataManagerBase> before = DataManagerBase::Active();
    GameDataManager::Instance().AddCoin(5);
    // One tutorial is made incomplete again, so the second arrival at main_runtime cannot rest on
    // all of them being complete when LogOut is called.
    Tutorial::GetTutorial(0)->SetIsComplete(false);
    GameDataManager::Instance().LogOut();
    Drive("until scene Intro\nuntil scene main_runtime");
    EXPECT_FALSE(before);
    // The default 10000 plus the 5 added above: the balance must reach the new manager through the
    // log out.
    EXPECT_EQ(DataManagerBase::Active().totalCoin(), 10005);
}

TEST_F(GameDataTest, ADamagedRecordAloneIsSetAsideAndSeededAgain) {
    // A list, or the player record, whose records or values cannot be read loses only those: they come as a new save
    // holds them, as all do here.
    constexpr bool kWhole = true, kRecords = false;
    // Each case gives a key, its damaged text and how much is lost. An empty list or a container
    // of the wrong kind costs the whole record, while a bad value inside a proper container costs
    // only that part. NaN is not valid JSON, yet it is expected to cost no more than its own
    // record.
    const std::tuple<std::string, const char*, bool> cases[]{
        {"vosk_player_data", "{\"selectChapterID\": 1", kWhole},
        {"vosk_player_data", "[]", kWhole},
        {"vosk_player_data", R"({"userID": 7})", kRecords},
        {"vosk_chapter_data", R"({"chapterID": 0})", kWhole},
        {"vosk_chapter_data", "[]", kWhole},
        {"vosk_chapter_data", R"([{"chapterID": 0}] x)", kWhole},
        {"vosk_board_data", R"([{"ID": 1, "level": NaN}])", kRecords},
        {"vosk_chapter_level_data", "null", kWhole},
        {"vosk_chapter_level_data", R"([{"id": 1, "stars": "three"}])", kRecords},
        {"vosk_board_data", "[null]", kRecords},
        {"vosk_board_data", R"([{"ID": 1, "level": 2.5}])", kRecords},
        {"vosk_character_data", R"([{"ID": 0, "level": "top"}])", kRecords},
        {"vosk_character_data", R"([{"ID": 0, "isBuy": 1}])", kRecords},
        {"vosk_adbox_data1", "\xff", kWhole},
        {"vosk_adbox_data1", R"({"type": 7})", kWhole},
        {"vosk_adbox_data1", R"({"type": 1, "startDate": 0, "endDate": -9223372036854775808})", kWhole}};
    for (const auto& [key, text, whole] : cases) {
        SCOPED_TRACE(key + " = " + text);
        // Saving first puts the game's own text under each key. The kRecords cases are compared
        // with that text, since a repaired list is written back by the game and not copied from
        // the asset.
        for (auto save : {DataManager::SaveUserData, DataManager::SaveChapterData, DataManager::SaveChapterLevel,
                          DataManager::SaveBoardData, DataManager::SaveCharacterData}) {
            save();
        }
        // What earlier cases set aside would be kept beside it.
        for (int age = 0; age < KeptAside::kMostKept; ++age) Prefs::Remove(KeptAside::Key(key, age));
        // Taken before the damage is written, so it describes the store as it should be after the
        // repair, apart from the entries added below.
        Prefs::Values expected = Prefs::All();
        Prefs::SetString(key, text);
        Restart();

        expected[key + "_unreadable"] = text;
        expected["SaveDamageUntold"] = 1;  // until the alert's OK
        // Only a whole loss brings back the asset's text. An ad box record has no such seed, so
        // its key must be as the snapshot had it.
        if (whole && !key.starts_with("vosk_adbox")) {
            expected[key] = *Resources::Text(key == "vosk_chapter_level_data" ? DataManager::kLevelTable : key);
        }
        // Looking up a key that was not expected adds an empty entry, so a stray stored key shows
        // up here as a wrong value. The size check after the loop then catches the opposite, an
        // expected key that is not stored.
        for (const auto& [stored, value] : Prefs::All()) EXPECT_EQ(value, expected[stored]) << stored;
        EXPECT_EQ(Prefs::All().size(), expected.size());
        Drive("until tappable " + AlertOk() + "\ntap " + AlertOk() + "\nuntil hidden " + AlertOk());
    }
}

TEST_F(GameDataTest, ARecordThatIsANumberIsSetAsideAndSeededAgain) {
    DataManager::SaveBoardData();
    Prefs::Values expected = Prefs::All();
    Prefs::SetInt("vosk_board_data", 7);
    Restart();
    // The copy keeps the type of the stored value: the number 7, not the text "7".
    expected["vosk_board_data_unreadable"] = 7;
    expected["SaveDamageUntold"] = 1;
    expected["vosk_board_data"] = *Resources::Text("vosk_board_data");
    EXPECT_EQ(Prefs::All(), expected);
    Drive("until tappable " + AlertOk());
}

// Each damage keeps the texts set aside at the launches before it, a few at most, whether its list was set aside whole
// or lost records in its merge; a text seen again is kept once.
TEST_F(GameDataTest, EachDamageKeepsTheTextsSetAsideBefore) {
    // This text parses and names a board, so it loses its record in the merge, where the plain
    // words around it are set aside whole.
    const std::string merged = R"([{"ID": 1, "level": "top"}])";
    for (const std::string& text :
         {std::string("one"), merged, std::string("three"), std::string("four"), std::string("four")}) {
        Prefs::SetString("vosk_board_data", text);
        Restart();
        Drive("until tappable " + AlertOk() + "\ntap " + AlertOk() + "\nuntil hidden " + AlertOk());
    }
    // The newest copy has the bare suffix and older ones move down. After "three" the copies are
    // three, merged, one; "four" pushes "one" out, leaving four, three, merged; the second "four"
    // changes nothing.
    EXPECT_EQ(Prefs::GetString("vosk_board_data_unreadable"), "four");
    EXPECT_EQ(Prefs::GetString("vosk_board_data_unreadable_2"), "three");
    EXPECT_EQ(Prefs::GetString("vosk_board_data_unreadable_3"), merged);
    EXPECT_FALSE(Prefs::Has("vosk_board_data_unreadable_4"));
}

// A balance is read from whatever holds its number. One that holds none is kept aside and told, and the default
// stands.
TEST_F(GameDataTest, ABalanceIsReadByWhatItHolds) {
    // Each case gives the stored value, the coins read from it and whether the player is told. The
    // double must not pass through a float, which would round 123456789 to 123456792. 2.5 is a
    // number but not a whole count of coins, so it is refused like a word.
    const std::tuple<Prefs::Value, int, bool> cases[]{{"75067", 75067, false},
                                                      {75067.0f, 75067, false},
                                                      {123456789.0, 123456789, false},
                                                      {"lots", 10000, true},
                                                      {2.5f, 10000, true}};
    for (const auto& [stored, coins, told] : cases) {
        SCOPED_TRACE(testing::PrintToString(stored));
        Prefs::Set("vosk_coin", stored);
        Restart();
        EXPECT_EQ(data->totalCoin(), coins);
        if (told) {
            EXPECT_EQ(Prefs::All().at("vosk_coin_unreadable"), stored);
            Drive("until tappable " + AlertOk() + "\ntap " + AlertOk() + "\nuntil hidden " + AlertOk());
        }
        // The second launch reads what the first one left: the balance must be the same, and a
        // loss already told must not be told again.
        Restart();
        EXPECT_EQ(data->totalCoin(), coins);
        Drive("wait 0.2\nexpect buttons lacks " + AlertOk());
    }
}

/// A stored list of boards, riders or levels, as a save of another version of the tables holds it.
struct StoredTable {
    const char* key;
    const char* asset;
    // The member that pairs a stored record with its authored one, whatever their places in the
    // two lists.
    const char* identity;
    json progress;   // pairs of a place in the authored list and the player's part of that record, as play leaves it
    json otherwise;  // authored values that such a save holds otherwise

    // Parses the asset anew at each call, so a caller may change the list it gets without touching
    // another's.
    json Authored() const { return json::parse(*Resources::Text(asset)); }

    json WithProgress() const {
        json list = Authored();
        // The first of the pair is a place in the authored list, not an identity. The update
        // overwrites only the members it names, so the rest of the record stays authored.
        for (const json& pair : progress) list[pair[0].get<int>()].update(pair[1]);
        return list;
    }

    /// Each value of `expected` is stored, record by record.
    void ExpectStored(const json& expected) const {
        const json stored = json::parse(Prefs::GetString(key));
        // A fatal check, because the loop indexes the stored list by the expected one's length and
        // would run past the end of a shorter list.
        ASSERT_EQ(stored.size(), expected.size()) << key;
        for (size_t i = 0; i < expected.size(); ++i) {
            for (const auto& [member, value] : expected[i].items()) {
                EXPECT_EQ(stored[i][member], value) << key << " [" << i << "]." << member;
            }
        }
    }
};

// Rider 0 has price and health in both parts: a save holding 7000 and 120 must still come out with
// 5200 and 106.
const StoredTable kStoredTables[]{
    {"vosk_board_data", "vosk_board_data", "ID",
     R"([[0, {"level": 7}], [3, {"isBuy": true, "level": 4, "levelCoinReward": 30.0}]])"_json,
     R"({"prefabPath": "Boards/Board99", "smaillIcon": "icon_draw99", "a": 9.0, "stars": 5, "index": 40})"_json},
    {"vosk_character_data", "vosk_character_data", "ID",
     R"([[0, {"level": 3, "price": 5200, "health": 106, "comboCoin": 1, "abilityTable": [0, 2, 1, 6, 1, 0, 0, 6]}],
         [2, {"isBuy": true}]])"_json,
     R"({"prefabPath": "Characters/Rider9", "name": "Other", "price": 7000, "health": 120, "index": 9})"_json},
    {"vosk_chapter_level_data", DataManager::kLevelTable, "id",
     R"([[0, {"stars": 3, "isPass": true}], [5, {"stars": 1, "isPass": true}]])"_json,
     R"({"levelMap": 8, "powerReduce": 99, "taskIdArr": [1]})"_json}};

TEST_F(GameDataTest, ASaveOfAnotherTableIsMergedIntoItByIdentityKeepingThePlayersPart) {
    // One record short, in another order and with other authored values: nothing to tell.
    for (const StoredTable& table : kStoredTables) {
        json stored = table.WithProgress();
        // Applied after the progress, so where both name a member the save holds the other value.
        for (json& record : stored) record.update(table.otherwise);
        // No progress pair names place 1, so the missing record loses nothing of the player's and
        // must return as authored.
        stored.erase(1);
        // Reversed so that a merge by place instead of by identity would give records the wrong
        // progress.
        std::ranges::reverse(stored);
        Prefs::SetString(table.key, stored.dump());
    }
    Restart();
    for (const StoredTable& table : kStoredTables) table.ExpectStored(table.WithProgress());
    EXPECT_EQ(data->GetBoardByID(3)->price, 7431) << "priced by the authored curve at level 4";
    EXPECT_EQ(data->GetChapterLevel(0)->chapterName, "ARCTIC");
    // The short wait gives an alert time to appear before its absence is checked.
    Drive("wait 0.2\nexpect buttons lacks " + AlertOk());

    // A record of an identity that the table lacks is dropped, and the player is told once; a second of one identity
    // adds nothing.
    for (const StoredTable& table : kStoredTables) {
        json stored = table.WithProgress();
        json extra = stored[0];
        extra[table.identity] = 1000;
        stored.push_back(extra);
        // An untouched copy of the first record goes in behind the played one. The earlier must
        // win: board 0 keeps level 7 and is not set back by the copy.
        stored.insert(stored.begin() + 2, table.Authored()[0]);
        Prefs::SetString(table.key, stored.dump());
    }
    Restart();
    for (const StoredTable& table : kStoredTables) table.ExpectStored(table.WithProgress());
    Drive("until tappable " + AlertOk() + "\ntap " + AlertOk() + "\nuntil hidden " + AlertOk());
    Restart();
    for (const StoredTable& table : kStoredTables) table.ExpectStored(table.WithProgress());
    Drive("wait 0.2\nexpect buttons lacks " + AlertOk());
}

TEST_F(GameDataTest, TheAlertOfWhatTheMergeDroppedSaysWhyInThePlayersLanguage) {
    constexpr const char* kUnreadable = "Part of your saved game could not be read and has been started afresh.";
    constexpr const char* kRetired = "Part of your saved game is no longer in the game and has been removed.";
    // The stored boards: one that cannot be read, one that the table no longer has, and both.
    const std::tuple<const char*, const char*, std::vector<const char*>, std::vector<const char*>> cases[]{
        {"[null]", "Saved game damaged", {kUnreadable}, {kRetired}},
        {R"([{"ID": 1000, "level": 1}])", "Saved game updated", {kRetired}, {kUnreadable}},
        {R"([null, {"ID": 1000, "level": 1}])", "Saved game damaged", {kUnreadable, kRetired}, {}}};
    // The alert's button is found by its label, which changes with the language, so each language
    // is paired with its own.
    const std::pair<std::string_view, std::string> languages[]{
        {"KR", "확인"}, {"JP", "OK"}, {"CN", "确定"}, {"TW", "確定"}, {"EN", "OK"}};
    for (const auto& [language, ok] : languages) {
        // Set before the Restart, so that the alert is made in this language and Tr below gives
        // the same one.
        LanguageManager::SetLanguage(language);
        for (const auto& [stored, title, told, untold] : cases) {
            SCOPED_TRACE(std::string(language) + ": " + stored);
            Prefs::SetString("vosk_board_data", stored);
            Restart();
            Drive("until tappable \"Alert " + ok + "\"\nwait 0.3");
            const auto texts = GameState()["texts"].get<std::vector<std::string>>();
            EXPECT_THAT(texts, Contains(Tr(title)));
            // Matched as a part of a text, since one alert may carry both sentences.
            for (const char* text : told) EXPECT_THAT(texts, Contains(HasSubstr(Tr(text))));
            for (const char* text : untold) EXPECT_THAT(texts, Not(Contains(HasSubstr(Tr(text)))));
            EXPECT_THAT(Ui::TextProblems(), IsEmpty());
            Drive("tap \"Alert " + ok + "\"\nuntil hidden \"Alert " + ok + "\"");
        }
    }
}

TEST_F(GameDataTest, SelectionsAndTimesThatMakeNoSenseReadAsTheirDefaults) {
    // The record is well formed and its values are whole numbers, so nothing here is unreadable.
    // Each selection must fall back by itself when it points at nothing.
    Prefs::SetString("vosk_player_data", R"({"selectChapterID": 8, "selectedBoardIndex": 27, "selectedLevelIndex": 24,
                                             "selectedCharacterIndex": -1})");
    Prefs::SetString("Ru_TurntableRewardCountDown", "soon");
    Prefs::SetFloat("Ru_TurntableRewardMultiple", 2);
    // A number with something after it is refused whole: the result is "0", not 12.
    Prefs::SetString("Ru_QuitGame", "12x");
    Restart();
    EXPECT_EQ(data->userData()->GetSelectedChapter()->chapterName, "ARCTIC");
    EXPECT_EQ(data->GetCurrLevel(), 1);
    EXPECT_EQ(data->GetEquipedBoard()->index, 0);
    EXPECT_EQ(data->GetEquipedCharacter()->index, 0);
    EXPECT_EQ(data->updateTurntableRewardCountDown(), "幸运转盘");
    EXPECT_EQ(Prefs::GetString("Ru_TurntableRewardCountDown"), "-1");
    EXPECT_EQ(DataManager::getTurntableRewardMultiple(), 1) << "a wheel that shows no multiple pays none";
    EXPECT_EQ(DataManager::getQuitGame(), "0");
}

TEST_F(GameDataTest, RecordsHeldAcrossAReloadAreStillTheOnesThatAreStored) {
    // Both pointers are taken before the reload and used after it. If the reload put new objects
    // in their place, the changes below would go to the old ones and be missing after the Restart.
    const auto board = data->GetBoardByID(0);
    const auto painting = data->GetChapterByID(1)->galleryImageList[0];
    data->GetUserDataFromBackend();
    data->BoardLevelUp(*board, {});
    data->AddImageCollectReward(6, *painting);
    Restart();
    EXPECT_EQ(data->GetBoardByID(0)->level, 2);
    EXPECT_TRUE(data->GetChapterByID(1)->galleryImageList[0]->isRewardGot);
}

TEST(TableAssetTest, AMissingOrMalformedAssetStopsTheStartWithItsName) {
    // The same parser is used for each name, so an asset that exists, such as vosk_player_data,
    // has to fail on its content and not on being absent.
    for (const char* name : {"NoSuchTable", "BoardTable", "vosk_player_data"}) {
        try {
            TableAsset::Parse(name, GlobalProperties::Parse);
            // Reached only when Parse returns, which means that a bad table was accepted.
            ADD_FAILURE() << name;
        } catch (const FatalError& error) {
            EXPECT_THAT(error.line, testing::HasSubstr(name));
        }
    }
}

}  // namespace
