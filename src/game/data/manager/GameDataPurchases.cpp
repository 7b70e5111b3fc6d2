/*
 * Makes the checks that memory allows, then passes boards, riders, chapters and level-ups to
 * DataManager along with the callbacks. Coin packs are settled here instead, jewels out and coins
 * in. Trying to buy a board, rider or chapter already owned ends in a log line, and neither
 * callback runs.
 */
#include <ranges>

#include "game/core/audio/SoundManager.h"
#include "game/core/language/Tr.h"
#include "game/data/CallIfSet.h"
#include "game/data/GameDataManager.h"
#include "game/data/store/DataManager.h"
#include "game/data/tables/CharacterLevelTable.h"
#include "game/ui/common/UIPopup.h"

namespace Kestrow {
namespace {

constexpr const char* kUnknownPack = "Error : Unknown product id";

void Tell(const std::string& text) {
    // Without a popup in the scene the message is dropped.
    if (UIPopup::IsExist()) UIPopup::Instance().ShowPopup({.Text = text, .FirstBtnStr = Tr("t023")});
}

}  // namespace

void GameDataManager::BuyBoard(int index, const Action& successCallback, const Action& failedCallback) {
    // The index is a position in the list, and at() throws if it lies outside.
    BoardData& board = *boards.at(index);
    if (board.isBuy) return Log::Info(kBoardOwnedLine);
    DataManager::BuyBoard(board, index, successCallback, failedCallback);
}

void GameDataManager::BuyCharacter(int index, const Action& successCallback, const Action& failedCallback) {
    // Here the index is matched against each record's own index field, not its position. The
    // search runs from the back, so the last of several equal ones wins.
    const auto found = std::ranges::find(characterArray.rbegin(), characterArray.rend(), index, &CharacterData::index);
    // Unlike an owned rider, an unknown one is reported through failedCallback.
    if (found == characterArray.rend()) return CallIfSet(failedCallback);
    if ((*found)->isBuy) return Log::Info(kCharacterOwnedLine);
    DataManager::BuyCharacter(**found, index, successCallback, failedCallback);
}

void GameDataManager::ObtainCharacter(int id, const Action& successCallback) {
    DataManager::ObtainCharacter(id, successCallback);
}

void GameDataManager::BuyChapter(Chapter& buyChapter, const TextAction& successCallback,
                                 const TextAction& failedCallback) {
    if (buyChapter.isPurchased) return Log::Info("Already Purchased chapter!");
    DataManager::BuyChapter(buyChapter, successCallback, failedCallback);
}

void GameDataManager::BuyCoinBox(std::string_view id) {
    const CoinPack* pack = std::ranges::find(kCoinPacks, id, &CoinPack::id);
    if (pack == std::end(kCoinPacks)) return Tell(kUnknownPack);
    // Only the jewel price is passed on, and ExchangeJewel finds the pack again by it. Two packs
    // with the same price would both resolve to the first, so prices in kCoinPacks must differ.
    ExchangeJewel(pack->jewels);
}

void GameDataManager::ExchangeJewel(int amount) {
    const CoinPack* pack = std::ranges::find(kCoinPacks, amount, &CoinPack::jewels);
    // An amount that no pack costs ends here, before either balance changes.
    if (pack == std::end(kCoinPacks)) return Tell(kUnknownPack);
    PlaySound(&SoundManager::BuyItem);
    ReduceJewel(pack->jewels);
    AddCoin(pack->coins);
    Tell(Tr("Buy coin pack Complete!"));
}

void GameDataManager::BoardLevelUp(BoardData& board, const Action& callback) {
    DataManager::BoardLevelUp(board, callback);
}

void GameDataManager::CharacterLevelUp(CharacterData& character, const Action& successCallback,
                                       const TextAction& failedCallback) {
    DataManager::CharacterLevelUp(character, successCallback, failedCallback);
}

bool GameDataManager::IsLevelUpAvailable() const {
    return std::ranges::any_of(characterArray, [this](const auto& character) {
        // Riders at their top level are left out before the next level's row is looked up.
        if (!character->isBuy || character->IsMaxLevel()) return false;
        const CharacterLevelTable* row = character->GetNextLevelInfo();
        // A rider without a row for the next level counts as having no level-up.
        return row && row->priceCost < totalCoin();
    });
}

}  // namespace Kestrow
