#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "game/data/store/DataManager.h"
#include "game/data/tables/GlobalProperties.h"
#include "game/data/tables/TableAsset.h"
#include "game/ui/tutorial/Tutorial.h"
#include "support/GameDataTest.h"

using Kestrow::DataManager;
using Kestrow::DataManagerBase;
using Kestrow::GameDataManager;

namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, AFirstLaunchSeedsTheRecordsAndPlaysTheOpening) {
    Launch();
    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Intro");
    for (const char* key : {"vosk_player_data", "vosk_chapter_data", "vosk_board_data", "vosk_character_data"}) {
        EXPECT_EQ(Prefs::GetString(key), Resources::Text(key)) << key;
    }
    EXPECT_EQ(Prefs::GetString("vosk_chapter_level_data"), Resources::Text("LevelConfigurationTable"));
    EXPECT_EQ(GameDataManager::Instance().totalCoin(), 10000);
    Drive("until scene Opening\nuntil scene Tutorial-Arctic");
}

TEST_F(StartUpTest, AnIntroThatNeverEndsIsLeftAfterTenSeconds) {
    Launch().Step();
    Scene::Active().Find("intro")->Require<Animator>().speed = 0;
    Wait(9.5f);
    EXPECT_EQ(Scenes::ActiveName(), "Intro");
    Wait(0.7f);
    EXPECT_NE(Scenes::ActiveName(), "Intro");
}

TEST_F(StartUpTest, TheLoginPanelLetsAGuestIn) {
    Launch().Step();
    Scene::Active().Find("intro")->Require<Animator>().speed = 0;
    EXPECT_FALSE(Driver::TapPoint("Guest Btn"));
    GameDataManager::Instance().ShowLoginBtns();
    Drive("wait 0.1\ntap \"Guest Btn\"\nwait 0.2\nexpect scene == LoadingScreen");
}

TEST_F(StartUpTest, AFinishedTutorialLeadsToTheMenuAndSoDoesALogOut) {
    Launch();
    Tutorial::SetAllComplete();
    Drive("until scene main_runtime");

    const Ref<DataManagerBase> before = DataManagerBase::Active();
    GameDataManager::Instance().AddCoin(5);
    Tutorial::GetTutorial(0)->SetIsComplete(false);
    GameDataManager::Instance().LogOut();
    Drive("until scene Intro\nuntil scene main_runtime");
    EXPECT_FALSE(before);
    EXPECT_EQ(DataManagerBase::Active().totalCoin(), 10005);
}

TEST_F(GameDataTest, ADamagedRecordAloneIsSetAsideAndSeededAgain) {
    for (auto save : {DataManager::SaveUserData, DataManager::SaveChapterData, DataManager::SaveChapterLevel,
                      DataManager::SaveBoardData, DataManager::SaveCharacterData}) {
        save();
    }
    const std::pair<std::string, const char*> cases[]{
        {"vosk_player_data", "{\"selectChapterID\": 1"},
        {"vosk_player_data", "[]"},
        {"vosk_player_data", R"({"selectedLevelIndex": 99999999999})"},
        {"vosk_chapter_data", R"([{"chapterID": 0}])"},
        {"vosk_chapter_data", "[{},{},{},{},{},{},{},{}]"},
        {"vosk_chapter_level_data", "null"},
        {"vosk_chapter_level_data", R"([{"id": 1, "levelMap": 9}])"},
        {"vosk_board_data", "[null]"},
        {"vosk_board_data", R"([{"prefabPath": "Boards/Board00", "c": 2, "index": -1}])"},
        {"vosk_character_data", R"([{"prefabPath": "Characters/Rider0", "level": 99}])"},
        {"vosk_character_data", R"([{"prefabPath": "Characters/Rider0", "abilityTable": []}])"},
        {"vosk_adbox_data1", "\xff"},
        {"vosk_adbox_data1", R"({"type": 7})"},
        {"vosk_adbox_data1", R"({"type": 1, "startDate": 0, "endDate": -9223372036854775808})"}};
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(key + " = " + text);
        Prefs::Values expected = Prefs::All();
        Prefs::SetString(key, text);
        Restart();

        expected[key + "_unreadable"] = text;
        if (!key.starts_with("vosk_adbox")) {
            expected[key] = *Resources::Text(key == "vosk_chapter_level_data" ? DataManager::kLevelTable : key);
        }
        EXPECT_EQ(Prefs::All(), expected);
        Drive("until tappable \"Alert OK\"\ntap \"Alert OK\"\nuntil hidden \"Alert OK\"");
    }
}

TEST_F(GameDataTest, ARecordThatIsANumberIsSetAsideAndSeededAgain) {
    DataManager::SaveBoardData();
    Prefs::Values expected = Prefs::All();
    Prefs::SetInt("vosk_board_data", 7);
    Restart();
    expected["vosk_board_data_unreadable"] = 7;
    expected["vosk_board_data"] = *Resources::Text("vosk_board_data");
    EXPECT_EQ(Prefs::All(), expected);
    Drive("until tappable \"Alert OK\"");
}

TEST_F(GameDataTest, SelectionsAndTimesThatMakeNoSenseReadAsTheirDefaults) {
    Prefs::SetString("vosk_player_data", R"({"selectChapterID": 8, "selectedBoardIndex": 27, "selectedLevelIndex": 24,
                                             "selectedCharacterIndex": -1})");
    Prefs::SetString("Ru_TurntableRewardCountDown", "soon");
    Prefs::SetFloat("Ru_TurntableRewardMultiple", 2);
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
    for (const char* name : {"NoSuchTable", "BoardTable", "vosk_player_data"}) {
        try {
            TableAsset::Parse(name, GlobalProperties::Parse);
            ADD_FAILURE() << name;
        } catch (const FatalError& error) {
            EXPECT_THAT(error.line, testing::HasSubstr(name));
        }
    }
}

}  // namespace
