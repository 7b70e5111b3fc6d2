#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Sprite;

/// A board: whether it is owned, its level, and the curves that turn the level into multiplier, price and earning.
struct BoardData {
    enum class BoardType { NORMAL, MAGIC, RARE };
    enum class BuyType { COIN, JEWEL, CHAPTER };
    enum class BoardAbilityType { MaxHealth, Landing, FlipCoin, DamageReduction, AdditionalRecovery, LandingFeverTime };

    /// The loaded boards, ordered by `ID`; empty before the start-up.
    static inline std::vector<std::shared_ptr<BoardData>> boardArray;

    int ID = 0;
    int index = 0;  // the board's number: its position in the array, and in the ability tables
    bool isBuy = false;
    BoardType boardType = BoardType::NORMAL;
    std::string prefabPath;
    std::string effectPrefabPath;
    BuyType buyType = BuyType::COIN;
    int price = 0;     // of the next level, and of buying it
    std::string name;  // shown through `GameDataManager::replaceName`
    int level = 1;
    float perEarning = 1;  // coins a second while the game is closed
    float levelCoinReward = 0;
    int stars = 0;
    int unlockCondition = 0;
    float CoinAdition = 1;  // multiplies the coins of a run
    int MaxLevel = 30;      // the highest level; a level-up stops there
    std::vector<int> levelUpPriceTable{0, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
    int perEarningPerLevel = 10;
    int coinRewardPerLevel = 10;
    float a = 0;  // multiplier at level 1
    float b = 0;  // its rise with each level
    float c = 0;  // base of the price's logarithm
    float d = 0;  // scale of the price
    std::string smaillIcon = "icon_draw";
    std::string bigIcon = "icon_bigDraw";
    std::map<BoardAbilityType, std::string> abilityTitleKeyTable{
        {BoardAbilityType::MaxHealth, "t039"},          {BoardAbilityType::Landing, "t034"},
        {BoardAbilityType::FlipCoin, "t035"},           {BoardAbilityType::DamageReduction, "t036"},
        {BoardAbilityType::AdditionalRecovery, "t037"}, {BoardAbilityType::LandingFeverTime, "t038"}};
    std::vector<BoardAbilityType> abilityTypeTable = DefaultAbilityTypes();
    std::vector<float> abilityTable{10, 3, 2,  -3, 1, 0.5f, 3,  20, 6, 4,  -5, 2, 0.7f, 30,
                                    8,  6, -7, 3,  1, -8,   15, 4,  3, -4, 23, 2, 0.6f};

    bool IsMaxLevel() const { return level >= MaxLevel; }
    float CurrRectReward() const { return perEarning; }
    float RectRewardByNext() const { return perEarning + static_cast<float>(perEarningPerLevel); }
    float CoinRewardByNext() const { return levelCoinReward + static_cast<float>(coinRewardPerLevel); }

    float GetAbility() const;
    BoardAbilityType GetAbilityType() const;
    /// In the player's language.
    std::string AbilityTitle() const;

    void CalculationCoinAdition();
    void CalculationPrice();
    void CalculationPerEarning();
    /// All three curves, for the present level.
    void Recalculate();

    /// Empty, with an error line, when the game data manager has no such icon.
    Sprite GetSmaillSprite() const;
    Sprite GetBigSprite() const;

    /// The position of the board that a chapter's goal grants; -1 for a chapter that grants none.
    static int RewardPosition(int chapterID);
    /// That board while the player does not own it yet, or none.
    static std::shared_ptr<BoardData> GetChapterCompleteRewardBoard(int chapterID);

private:
    static std::vector<BoardAbilityType> DefaultAbilityTypes();
};
