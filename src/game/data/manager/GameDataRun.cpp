/*
 * Follows a run from its pickups to its settlement. Pickups add to the run's tally and leave the
 * balance alone; SaveIngameData then hands the coins over, works out the score and records the
 * bests. The score, the records and the goal check all read the distance set by UpdateScore, so
 * that needs the final position first. ResetIngameData clears the tally and the revive price for
 * another run.
 */
#include "engine/base/Format.h"
#include "engine/storage/Prefs.h"
#include "game/data/GameDataManager.h"
#include "game/data/Saturating.h"
#include "game/data/store/DataManager.h"
#include "game/data/tables/GlobalProperties.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/progression/missions/AchievementEvent.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/items/ItemComponent.h"

namespace Kestrow {

using Carrowen::Pathwright::LevelManager;
using Event::AchievementEvent;

// Pickups

int GameDataManager::ObtainBronzeCoin() {
    return ObtainCoin(AchievementGameEventType::GetBronzeCoin, GlobalProperties::_bronzeCoinPrice, {});
}

int GameDataManager::ObtainSilverCoin() {
    const char* logLine = "获得银币：{0}";
    return ObtainCoin(AchievementGameEventType::GetSilverCoin, GlobalProperties::_silverCoinPrice, logLine);
}

int GameDataManager::ObtainGoldCoin() {
    const char* logLine = "获得金币：{0}";
    return ObtainCoin(AchievementGameEventType::GetGoldCoin, GlobalProperties::_goldCoinPrice, logLine);
}

int GameDataManager::ObtainCoin(AchievementGameEventType kind, int price, std::string_view logLine) {
    // With a multiplier of 1 and a price of 5 the pickup is worth 5.
    const int amount = SaturatingMultiply(multiplier, price);
    if (!logLine.empty()) Log::Info(Format(logLine, amount));
    AddRunCoins(amount);
    ReportCoin(kind, amount);
    // This is the balance, which does not yet include the coins just picked up.
    return totalCoin();
}

void GameDataManager::ObtainCoinReward(int addedCoin) {
    Log::Info(Format("颜色转换获得金币：{0}", addedCoin));
    AddRunCoins(addedCoin);
}

int GameDataManager::ObtainPenguinGold() {
    // Read once, so the amount added and the amount reported to the missions are the same.
    const int amount = PenguinCoinAmount();
    AddRunCoins(amount);
    AchievementEvent::Raise(AchievementGameEventType::GetALotOfCoin, static_cast<float>(amount));
    return totalCoin();
}

int GameDataManager::PenguinCoinAmount() {
    return GlobalProperties::GetIntWithPlayerPrefs("PenguinCoinAmount", 500);
}

void GameDataManager::AddMinigameCompleteCoin() {
    AddRunCoins(GlobalProperties::minigameCoin);
}

// The gallery

int GameDataManager::ObtainArtifact() {
    // Raised before a piece is picked, so missions count the artifact even when the chapter has
    // none to give.
    AchievementEvent::Raise(AchievementGameEventType::GetArtifact);
    const auto piece = GetRandomImagePiece();
    if (!piece) return run.ingameTotalArtifactCount;

    // The exchange marks the piece and tells whether it was already collected. A repeat, possible
    // once the chapter is complete, raises no count and saves nothing, but is still listed below.
    if (!std::exchange(piece->isCollected, true)) {
        Prefs::SetInt(NEW_ARTIFACT(user->selectChapterID), 1);
        ++run.ingameTotalArtifactCount;
        DataManager::SaveChapterData();
    }
    // The piece is copied, so later changes to the gallery's own record do not alter this entry.
    // lock() relies on the link that GetRandomImagePiece has just set.
    run.collectedImagePieces.push_back(
        {piece->parentImage.lock()->Snapshot(), std::make_shared<GalleryImagePiece>(*piece)});
    return run.ingameTotalArtifactCount;
}

void GameDataManager::AddImageCollectReward(int chapterID, GalleryImage& parentImage) {
    DataManager::AddImageCollectReward(*chapterData, chapterID, parentImage);
}

std::string GameDataManager::NEW_ARTIFACT(int chapterID) const {
    // Chapter 3 gives new_art_3; without a user the number is 0.
    return "new_art_" + std::to_string(user ? chapterID : 0);
}

// The course of a run

void GameDataManager::UpdateScore(int currentPositionZ) {
    const auto chapter = SelectedChapter();
    // With a goal of 1000, position 1040 counts as 1000 and -5 as 0. Infinity mode takes the
    // position as it is.
    run.ingameDistance =
        chapter->isInfinityMode ? currentPositionZ : std::clamp(currentPositionZ, 0, chapter->goalDistance);
}

void GameDataManager::Revive() {
    run.isFirstDie = false;
    // Raises the price of the next revive: 10 with a factor of 2 becomes 20, then 40. No jewels
    // are taken here, so the present revive must be charged at the price before this call.
    GlobalProperties::currentReviveJewel =
        SaturatingMultiply(GlobalProperties::currentReviveJewel, GlobalProperties::reviveJewelMultiplierPerDie);
}

void GameDataManager::ResetIngameData() {
    // The price is global and not part of the run's tally, so ResetRun alone would leave it
    // raised.
    GlobalProperties::currentReviveJewel = GlobalProperties::reviveJewel;
    ItemComponent::adBoxCollectCount = 0;
    ResetRun();
}

void GameDataManager::SaveIngameData() {
    AddIngameCollectedCurrencies(run.ingameTotalCoin, 0);
    RecordRun();
    // Equality is enough, because UpdateScore stops the distance at the goal.
    const bool reachedGoal = run.ingameDistance == SelectedChapter()->goalDistance;
    if (reachedGoal) NoteChapterCompleted();
}

void GameDataManager::RecordRun() {
    // Cleared missions count towards the score, so it has to be worked out while the run's
    // missions are still selected.
    run.ingameTotalScore = RunScore();
    const auto chapter = SelectedChapter();
    if (chapter->isInfinityMode) {
        SendInfinityChapterScore(chapter->chapterID, run.ingameDistance, run.ingameTotalScore);
    } else {
        SetHighDistance(chapter->chapterID, std::min(run.ingameDistance, chapter->goalDistance), run.ingameTotalScore);
    }
}

int GameDataManager::RunScore() const {
    int score = 0;
    // The product is formed in 64 bits: 50,000 times 50,000 is 2,500,000,000, more than an int
    // holds. The running sum is then held within int.
    const auto add = [&score](int amount, int weight) { score = SaturatingAdd(score, int64_t{amount} * weight); };
    add(run.ingameDistance, GlobalProperties::DistanceTravelledMultiplier);
    add(run.ingameTotalCoin, GlobalProperties::CoinsCollectedMultiplier);
    add(CountClearedMissions().stars, GlobalProperties::MissionCompleteScoreMultiplier);
    const LevelManager* level = LevelManager::Existing();
    // Without a level or a playing character, the combo and flip parts are left out and the rest
    // still counts.
    if (const SnowBoardPlayer* hero = level ? level->CurrentPlayingCharacter() : nullptr) {
        add(hero->colorComponent->HighComboInGame(), GlobalProperties::HighComboCountMultiplier);
        add(hero->FlipTrickScore, GlobalProperties::FlipScoreMultiplier);
    }
    return score;
}

}  // namespace Kestrow
