#pragma once

#include <memory>
#include <string>
#include <vector>

struct CharacterLevelTable;

/// A rider: whether he is owned, his level, and his values at that level.
struct CharacterData {
    enum class PlayerType { NORMAL, MAGIC, RARE };
    enum class BuyType { COIN, JEWEL };
    enum class AbilityType {
        PerfectLandRange = 3,
        FlipCoin,
        AdditionalRecovery,
        preLandingTime,
        TurnSpeed,
        SpeedUPTime,
        PerfectLandHealthRecovery,
        perfectLandCoin,
        LandingFeverTime
    };
    static constexpr int maxLevel = 35;

    std::vector<int> levelUpPriceTable{0, 3500, 7500, 14000, 29000, 48000, 80000, 30};
    std::vector<std::string> abilityTitleKeyTable{"t034", "t035", "t036", "t037", "t038"};
    int ID = 0;     // key of his rows in the character-level table
    int index = 0;  // position in the character array
    bool isBuy = false;
    PlayerType playerType = PlayerType::NORMAL;
    BuyType buyType = BuyType::COIN;
    std::string prefabPath;    // template of the hero
    std::string uiPrefabPath;  // template of the shop's model
    int price = 0;             // coins to buy him; after a level-up, the price of the next level
    std::string name;          // language key
    std::string detail;        // language key
    int health = 0;
    int defense = 1;
    int perfectLandRange = 0;
    int defaultAbilityIndex = 0;  // the ability that the shop shows: its slot of `abilityTable` plus 4
    int cornering = 0;
    int level = 1;
    int comboCoin = 1;
    int specialAbilityIndex = 0;
    int unlockCondition = 0;
    int healthValuePerLevel = 10;
    std::vector<AbilityType> abilityType{AbilityType::FlipCoin,       AbilityType::AdditionalRecovery,
                                         AbilityType::preLandingTime, AbilityType::TurnSpeed,
                                         AbilityType::SpeedUPTime,    AbilityType::PerfectLandHealthRecovery,
                                         AbilityType::perfectLandCoin};
    std::vector<float> abilityTable{40, 3, 50, 3, 1.5f, 1, 1, 1};  // from `PerfectLandRange` to `perfectLandCoin`
    std::vector<float> abilityValuePerLevel{3, 1, -2, 0.5f, 0.15f};
    std::vector<int> showAbilitys{0, 1, 2, 3};

    int ClampedLevel() const;
    bool IsMaxLevel() const { return level >= maxLevel; }
    int GetNeededMoney() const;

    int HealthDefaultValue() const { return health; }
    float HealthAddedValueByLevel() const;
    float MaxHealthByCurrentLevel() const { return static_cast<float>(health); }

    AbilityType MyAbilityType() const { return abilityType.at(index); }
    float AbilityDefaultValue() const { return abilityTable.at(index); }
    float AbilityAddedValueByLevel() const;
    float MaxAbilityByCurrentLevel() const;
    float MaxAbilityByNextLevel() const;
    float GetDefaultAbility() const;
    /// The value that counts in a run: the table's, plus the base amount of the abilities that have one.
    float GetAbility(AbilityType type) const;
    void SetAbility(int type, float value);

    /// The row of the present level, whose `priceCost` buys the next; none when the table lacks it.
    const CharacterLevelTable* GetNextLevelInfo() const;
    // One level up; where the table ends, the present values.
    float MaxHealthByNextLevel() const;
    int DefenseByNextLevel() const;
    int ComboCoinByNext() const;
    float GetDefaultAbilityByNext() const;

    std::shared_ptr<CharacterData> Clone() const { return std::make_shared<CharacterData>(*this); }
};
