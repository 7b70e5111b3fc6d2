/*
 * Turns a board's level and its four curve values into coin multiplier, price and earning, and
 * looks up its ability, icons and place as a chapter reward. The curves write their results into
 * the record, so they have to be recalculated after a change of level. Icons come from the game
 * data manager's assets, and reward boards from the shared board array.
 */
#include "game/data/records/BoardData.h"

#include "engine/base/Format.h"
#include "game/core/language/Tr.h"
#include "game/data/GameDataManager.h"
#include "game/data/Saturating.h"
#include "game/data/records/EditorBoardSprteAssets.h"
#include "game/data/records/FindRecord.h"

namespace {

using BoardSprite = EditorBoardSprteAssets::BoardSprite;

constexpr int kFirstRewardPosition = 20;
constexpr int kRewardingChapters = 7;

Sprite FindIcon(std::vector<BoardSprite> EditorBoardSprteAssets::*list, const std::string& name) {
    const auto& assets = Kestrow::GameDataManager::BoardSprteAssets;
    if (!assets) {
        Log::Error("the BoardSprteAssets is Null");
        return {};
    }
    if (const BoardSprite* icon = FindRow((*assets).*list, &BoardSprite::name, name)) return icon->sprite;
    Log::Error(Format("the BoardSprteAssets is Null. smaillIcon:{0}", name));
    return {};
}

}  // namespace

float BoardData::GetAbility() const {
    // A board numbered past the table has an ability of 0, and its type falls back to MaxHealth.
    return index < std::ssize(abilityTable) ? abilityTable.at(index) : 0;
}

BoardData::BoardAbilityType BoardData::GetAbilityType() const {
    return index < std::ssize(abilityTypeTable) ? abilityTypeTable.at(index) : BoardAbilityType::MaxHealth;
}

std::string BoardData::AbilityTitle() const {
    return Tr(abilityTitleKeyTable.at(GetAbilityType()));
}

void BoardData::CalculationCoinAdition() {
    // Level 1 gives a itself. With a = 1 and b = 0.1, level 5 gives 1.4.
    CoinAdition = a + b * static_cast<float>(level - 1);
}

void BoardData::CalculationPrice() {
    // Adding 1 keeps the logarithm above zero at level 1. With a = b = 1, c = 2 and d = 100, level
    // 3 costs (1 + 3) * 2 * 100 = 800. The base c must be positive and not 1.
    const auto logarithm = static_cast<float>(std::log(level + 1.0) / std::log(static_cast<double>(c)));
    price = Saturate(std::ceil((a + b * static_cast<float>(level)) * logarithm * d));
}

void BoardData::CalculationPerEarning() {
    // The division by 24 and 3600 turns a day's amount into one per second: a multiplier of 1
    // gives 240000 / 86400, about 2.78.
    perEarning = (a + b * static_cast<float>(level - 1)) * 20000 * 10 * 1.2f / 24 / 3600;
}

void BoardData::Recalculate() {
    CalculationCoinAdition();
    CalculationPrice();
    CalculationPerEarning();
}

Sprite BoardData::GetSmaillSprite() const {
    return FindIcon(&EditorBoardSprteAssets::boardSprites, smaillIcon);
}

Sprite BoardData::GetBigSprite() const {
    return FindIcon(&EditorBoardSprteAssets::boardBigSprites, bigIcon);
}

int BoardData::RewardPosition(int chapterID) {
    // Chapters 0 to 6 map to positions 20 to 26.
    return chapterID >= 0 && chapterID < kRewardingChapters ? kFirstRewardPosition + chapterID : -1;
}

std::shared_ptr<BoardData> BoardData::GetChapterCompleteRewardBoard(int chapterID) {
    const int position = RewardPosition(chapterID);
    // The range is tested before the board is touched, which also covers the empty array before
    // the start-up.
    if (position < 0 || position >= std::ssize(boardArray) || boardArray[position]->isBuy) return nullptr;
    return boardArray[position];
}

std::vector<BoardData::BoardAbilityType> BoardData::DefaultAbilityTypes() {
    std::vector<BoardAbilityType> types;
    // The position is the board's index, and abilityTable is read at the same one, so both must
    // keep the same order. Index 3 pairs DamageReduction with -3.
    for (int type : {0, 1, 2, 3, 4, 5, 1, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 3, 0, 1, 2, 3, 0, 4, 5}) {
        types.push_back(static_cast<BoardAbilityType>(type));
    }
    return types;
}
