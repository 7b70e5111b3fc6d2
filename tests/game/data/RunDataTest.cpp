/*
 * Follows the data of a run from what the player picks up to what is stored. Coins, score,
 * missions and finds gather in the run first, and banking or recording moves them to the lasting
 * balance and bests, which the tests read again after a restart. Rewarded videos and the ranking
 * answer through callbacks, so those tests wait before they check. The last test uses the
 * stand-alone manager, which must keep to keys of its own.
 */
#include <nlohmann/json.hpp>

#include "game/data/SceneTestGameDataManager.h"
#include "game/data/store/DataManager.h"
#include "game/progression/missions/AchievementManager.h"
#include "support/GameDataTest.h"

using Kestrow::DataManagerBase;
using Kestrow::GameDataManager;
using Kestrow::SceneTestGameDataManager;
using Kestrow::Achievement::AchievementManager;

namespace {

using RunDataTest = GameDataTest;

TEST_F(RunDataTest, BankingPaysTheCoinsAndStoresTheBests) {
    data->PlayPurchasedChapter(6);
    data->ObtainBronzeCoin();
    data->ObtainSilverCoin();
    // Returns the starting balance of 10,000: the 16 coins of the three pickups are added only
    // when the run is banked, which gives the 10,016 below.
    EXPECT_EQ(data->ObtainGoldCoin(), 10000);
    data->UpdateScore(1700);
    for (int slot : {0, 1}) {
        auto& mission = AchievementManager::Instance().selectedAchievement[slot];
        mission = std::make_shared<Kestrow::Achievement::TolvaneAchievement>();
        // The missions have levels 2 and 3, which make the 5 stars checked after the restart;
        // finishing both also gives the 2 keys.
        mission->MissionLevel = 2 + slot;
        mission->SetProgress(20);
    }
    data->SaveIngameData();
    data->BankMissions();
    EXPECT_EQ(data->totalKeys(), 2);
    data->ResetIngameData();
    // A second, worse run must not lower the bests. The best distance is 1500 although the first
    // run was given 1700, so the distance is capped, and the best score builds on the capped
    // value.
    data->UpdateScore(200);
    data->RecordRun();

    Restart();
    EXPECT_EQ(data->totalCoin(), 10016);
    EXPECT_EQ(data->TotalCollectStars(), 5);
    EXPECT_EQ(data->GetHighDistance(6), 1500);
    EXPECT_EQ(data->GetHighTotalScore(6), 1500 + 16 + 5000);
    EXPECT_EQ(data->GetHighDistance(1), 0);
    EXPECT_TRUE(data->GetBoardByID(26)->isBuy);
    EXPECT_FALSE(data->HaveToOpenReviewPopup());
}

TEST_F(RunDataTest, OnlyAWatchedVideoDoublesTheRun) {
    int successes = 0, failures = 0;
    data->ObtainCoinReward(120);
    for (const char* viewing : {"video skip", "video none", "video watch"}) {
        Drive(viewing);
        data->DoubleWithAd({*data, [&] { ++successes; }}, {*data, [&] { ++failures; }});
        // Leaves time for a video to end and call back before the next viewing is set.
        Wait(4);
    }
    EXPECT_EQ(successes, 1);
    // Only one of the two videos not watched to the end reports a failure; the other calls neither
    // callback.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(data->ingameTotalCoin(), 240);
    // The run shows 240, but the stored balance has gained only the 120 that the video added.
    EXPECT_EQ(Prefs::GetInt("vosk_coin"), 10120);
}

TEST_F(RunDataTest, FindsCompleteTheSelectedChapterPieceByPiece) {
    data->PlayPurchasedChapter(1);
    for (int find = 1; find <= 24; ++find) EXPECT_EQ(data->ObtainArtifact(), find);
    EXPECT_FALSE(data->isPossibleToGetArtifact());
    // With nothing left to find, the count stays at 24, yet the call still adds an entry to the
    // run's list, which makes 25.
    EXPECT_EQ(data->ObtainArtifact(), 24);
    EXPECT_EQ(data->collectedImagePieces().size(), 25u);
    const GalleryPieceParentPare& first = data->collectedImagePieces().front();
    // The painting in an entry is as it was at the moment of that find: one piece collected,
    // though all are collected by now.
    EXPECT_EQ(std::ranges::count_if(first.imageParent->pieceList, &GalleryImagePiece::isCollected), 1);
    EXPECT_TRUE(first.imageParent->pieceList[first.selectedPiece->pieceID]->isCollected);

    Restart();
    EXPECT_EQ(Prefs::GetInt("new_art_1"), 1);
    // Position 2 holds the chapter with identity 1, the one just completed, and the reward below
    // is asked for by that identity.
    GalleryImage& painting = *data->GetChapterByID(2)->galleryImageList[1];
    data->AddImageCollectReward(1, painting);
    // Asked for twice and paid once, so the jewels equal a single reward.
    data->AddImageCollectReward(1, painting);
    EXPECT_EQ(data->totalJewel(), painting.rewardAmount);
    Restart();
    EXPECT_EQ(data->chapterData->GetTotalCompleteImageCount(), 2);
}

TEST_F(RunDataTest, TheRankingShowsThePlayersOwnBest) {
    nlohmann::json ranking;
    const auto ask = [&] {
        data->GetInfinityLeaderboard({*data, [&](const std::string& json) { ranking = nlohmann::json::parse(json); }});
        // The answer arrives later, through the callback, so the JSON can be read only after this
        // wait.
        Wait(0.2f);
    };
    ask();
    EXPECT_EQ(ranking["scoreExist"], false);
    EXPECT_TRUE(ranking["data"]["top3And100"]["first"].is_array());
    data->SetHighDistance(7, 900, 4321);
    ask();
    // The entry shows the score of 4321 and not the distance of 900.
    EXPECT_EQ(ranking["data"]["first"][0]["score"], 4321);
    EXPECT_EQ(ranking["data"]["first"][0]["userId"], data->userData()->userID);
}

using StandAloneDataTest = GameTest;

TEST_F(StandAloneDataTest, KeepsItsOwnKeysAndCreatesNoGameDataManager) {
    LaunchScene();
    DataManagerBase& data = DataManagerBase::Active();
    EXPECT_EQ(data.userData()->GetSelectedChapter()->chapterName, "ARCTIC");
    EXPECT_EQ(GameDataManager::CurrentOrFirstLevel()->LevleID, 1);
    EXPECT_EQ(data.ObtainGoldCoin(), 10);
    EXPECT_FALSE(Prefs::Has("totalCoin"));
    data.ObtainArtifact();
    data.SaveIngameData();
    Kestrow::DataManager::SaveChapterData();
    AchievementManager::Instance().LoadSelectedAchievementList();
    // There are not enough coins for this board, so it must still be unowned after the reload;
    // board 2 is bought once its price has been added.
    SceneTestGameDataManager::Instance().BuyBoard(1);
    data.AddCoinByTest(data.boardArray()[2]->price + 5000);
    SceneTestGameDataManager::Instance().BuyBoard(2);
    const int coins = data.totalCoin();

    // Ends the manager, so that the next call to Active has to read everything back from storage.
    // The reference taken earlier must not be used after this, which is why the balance was copied
    // and the manager is fetched again.
    SceneTestGameDataManager::Instance().Object().Destroy();
    Step();
    DataManagerBase& reloaded = DataManagerBase::Active();
    EXPECT_EQ(reloaded.totalCoin(), coins);
    EXPECT_FALSE(reloaded.boardArray()[1]->isBuy);
    EXPECT_TRUE(reloaded.boardArray()[2]->isBuy);
    EXPECT_TRUE(reloaded.GetSelectedMission(2));
    // The mission slots run from 0 to 2, so slot 3 gives nothing.
    EXPECT_FALSE(reloaded.GetSelectedMission(3));
    EXPECT_FALSE(GameDataManager::IsExist());
    EXPECT_FALSE(Prefs::Has("vosk_coin"));
}

}  // namespace
