/*
 * Carries out purchases, level-ups and rewards on the records that the game data manager holds. A
 * purchase takes the price through the manager, marks the record, has a saver store it and then
 * calls back; the two level-ups call back before they save. The savers take no record as argument,
 * so one passed in must be a record that the manager holds for its change to be stored.
 */
#include "engine/base/Format.h"
#include "engine/render/Texture.h"
#include "game/data/CallIfSet.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/FindRecord.h"
#include "game/data/store/DataManager.h"
#include "game/data/store/PlayerPrefsTools.h"
#include "game/data/tables/TableManager.h"

namespace Kestrow {
namespace {

GameDataManager& Game() {
    return GameDataManager::Instance();
}

// Takes the getter as a member pointer, so both icon sizes share one loop. The icons come in the
// order of the board list: the one at position 2 belongs to the board at position 2.
std::vector<Sprite> BoardIcons(Sprite (BoardData::*icon)() const) {
    std::vector<Sprite> icons;
    for (const auto& board : Game().boardArray()) icons.push_back(((*board).*icon)());
    return icons;
}

}  // namespace

void DataManager::BuyBoard(BoardData& board, int /*index*/, const Action& successCallback,
                           const Action& failedCallback) {
    // A board of this type is not for sale, so neither callback runs.
    if (board.buyType == BoardData::BuyType::CHAPTER) return;
    const bool paid =
        board.buyType == BoardData::BuyType::JEWEL ? Game().SpendJewels(board.price) : Game().SpendCoins(board.price);
    if (!paid) return CallIfSet(failedCallback);
    board.isBuy = true;
    SaveBoardData();
    CallIfSet(successCallback);
}

void DataManager::BuyChapter(Chapter& chapter, const TextAction& successCallback,
                             const TextAction& /*failedCallback*/) {
    if (chapter.isPurchased) return;
    chapter.isPurchased = true;
    // A chapter carries two prices: `price` counts in jewels, `coinPrice` in coins.
    if (chapter.buyType == BuyType::JEWEL) {
        Game().ReduceJewel(chapter.price);
    } else {
        Game().ReduceCoin(chapter.coinPrice);
    }
    SaveChapterData();
    CallIfSet(successCallback, "success");
}

void DataManager::BuyCharacter(CharacterData& character, int /*index*/, const Action& successCallback,
                               const Action& failedCallback) {
    if (character.isBuy) return;
    if (!Game().SpendCoins(character.price)) return CallIfSet(failedCallback);
    character.isBuy = true;
    SaveCharacterData();
    CallIfSet(successCallback);
}

void DataManager::ObtainCharacter(int id, const Action& successCallback) {
    // The id is used as a position in the character list. One out of range is logged, and the
    // callback does not run.
    if (id < 0 || id >= std::ssize(Game().characterArray)) return Log::Error("the _ID is error");
    // The exchange yields the old value, so a rider already owned is not stored again, though the
    // callback still runs for him.
    if (!std::exchange(Game().characterArray[id]->isBuy, true)) SaveCharacterData();
    CallIfSet(successCallback);
}

void DataManager::CharacterLevelUp(CharacterData& character, const Action& successCallback,
                                   const TextAction& failedCallback) {
    // Read before the level rises, so the cost is that of the row for the present level.
    // `UpdateCharacterInfo` looks the row up again after the rise.
    const CharacterLevelTable* row = character.GetNextLevelInfo();
    if (!row || character.IsMaxLevel()) return;

    if (Game().SpendCoins(row->priceCost)) {
        Log::Info(Format("升级减少金币：{0}", row->priceCost));
        ++character.level;
        UpdateCharacterInfo(character);
        CallIfSet(successCallback);
    } else {
        Log::Info("Not Enough Coin");
        CallIfSet(failedCallback, "t029");
    }
    SaveCharacterData();
}

void DataManager::UpdateCharacterInfo(CharacterData& character) {
    const CharacterLevelTable* row = character.GetNextLevelInfo();
    if (!row) return;
    character.price = row->priceCost;
    character.comboCoin = row->ComboCoin;
    character.health = row->health;
    character.defense = row->defense;
    character.abilityTable = row->Abilitys;
}

void DataManager::BoardLevelUp(BoardData& board, const Action& callback) {
    if (board.IsMaxLevel() || !Game().SpendCoins(board.price)) return;
    // The reward is worked out while the board is still at its old level, so this must precede the
    // increment. `Recalculate` must follow it, as the price depends on the level; the price spent
    // above was the old level's.
    board.levelCoinReward = board.CoinRewardByNext();
    ++board.level;
    board.Recalculate();
    CallIfSet(callback);
    SaveBoardData();
}

void DataManager::AddImageCollectReward(ChapterData& /*chapters*/, int /*chapterIndex*/, GalleryImage& gi) {
    // Marks the painting as rewarded in the same step as the test, so it pays once: with a reward
    // of 50, a first call credits 50 and a second nothing.
    if (!std::exchange(gi.isRewardGot, true)) {
        const auto credit =
            gi.rewardType == GalleryImage::REWARD_TYPE::JEWEL ? SaveJewelToRepositiory : SaveCoinToRepositiory;
        credit(gi.rewardAmount, "painting");
    }
    SaveChapterData();
}

int DataManager::SaveCoinToRepositiory(int addAmount, std::string_view reason) {
    Game().SaveCoinToRepositiory(addAmount, reason);
    return 0;
}

int DataManager::SaveJewelToRepositiory(int addAmount, std::string_view reason) {
    Game().SaveJewelToRepositiory(addAmount, reason);
    return 0;
}

void DataManager::AddIngameCollectedCurrencies(int coinAmount, int jewelAmount, std::string_view /*reason*/,
                                               const Action& /*callback*/) {
    Log::Info(Format("——————————————————————————————————增加金币{0}", coinAmount));
    Game().AddCoin(coinAmount);
    Game().AddJewel(jewelAmount);
}

void DataManager::UnLockBoard(int index) {
    // Searches by the board's `index` member, not by its position in the list. Without a match,
    // the names kept in `PlayerPrefsTools` stay as they were.
    const auto board = FindRecord(Game().boardArray(), &BoardData::index, index);
    if (!board) return;
    board->isBuy = true;
    Log::Info(Format("解锁滑板：{0}  ID={1}", board->name, board->ID));
    SaveBoardData();

    const BoardTable* row = TableManager::Instance().GetBoardTableByID(board->name);
    PlayerPrefsTools::UnLockBoardName = row ? row->icon : board->smaillIcon;
    PlayerPrefsTools::UnLockBoardData = Game().GetBoardDataByName(board->name);
    Log::Info("解锁滑板的Icon的名称：" + PlayerPrefsTools::UnLockBoardName);
}

void DataManager::GetNewBoard() {
    const auto& boards = Game().boardArray();
    // Counts down to position 1: with boards 0, 2 and 5 owned, 5 is equipped. The position is
    // signed, so an empty list starts at -1 and equips nothing.
    for (auto position = std::ssize(boards) - 1; position > 0; --position) {
        if (boards[position]->isBuy) return Game().EquipBoard(static_cast<int>(position));
    }
}

int DataManager::GetBuyedBoardLength() {
    return static_cast<int>(std::ranges::count_if(Game().boardArray(), &BoardData::isBuy));
}

std::vector<Sprite> DataManager::GetBoardSpriteIcons() {
    Log::Info("得到滑板的小icon的图片");
    return BoardIcons(&BoardData::GetSmaillSprite);
}

std::vector<Sprite> DataManager::GetBoardBigSpriteIcons() {
    return BoardIcons(&BoardData::GetBigSprite);
}

}  // namespace Kestrow
