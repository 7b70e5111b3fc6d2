/*
 * Computes a rider's prices and values for his present and next level. Present values come from
 * the record itself, while the next level's health, defence, combo coins and shown ability come
 * from the row for `level + 1`. The per-level increments use the clamped level instead and need no
 * table row.
 */
#include "game/data/records/CharacterData.h"

#include <algorithm>

#include "game/data/tables/TableManager.h"

namespace {

constexpr int kFirstAbility = static_cast<int>(CharacterData::AbilityType::PerfectLandRange);
constexpr int kFirstDefaultAbilityIndex = 4;

// Null when the table has no such row; callers then fall back on the rider's present values.
const CharacterLevelTable* NextRow(const CharacterData& character) {
    return TableManager::Instance().GetCharacterLevelByID(character.ID, character.level + 1);
}

float BaseAmount(CharacterData::AbilityType type) {
    switch (type) {
        case CharacterData::AbilityType::FlipCoin: return 3;
        case CharacterData::AbilityType::perfectLandCoin: return 40;
        case CharacterData::AbilityType::AdditionalRecovery: return 50;
        default: return 0;
    }
}

}  // namespace

int CharacterData::ClampedLevel() const {
    return std::clamp(level, 0, maxLevel);
}

// The price stands at the index of the level being bought: with the default table, level 1 costs
// 7500 to leave. From level 7 on the index passes the table's end, and the result is 0.
int CharacterData::GetNeededMoney() const {
    const int next = ClampedLevel() + 1;
    return next < std::ssize(levelUpPriceTable) ? levelUpPriceTable[next] : 0;
}

float CharacterData::HealthAddedValueByLevel() const {
    return static_cast<float>(healthValuePerLevel) * static_cast<float>(ClampedLevel());
}

float CharacterData::AbilityAddedValueByLevel() const {
    return abilityValuePerLevel.at(index) * static_cast<float>(ClampedLevel());
}

float CharacterData::MaxAbilityByCurrentLevel() const {
    return AbilityDefaultValue() + AbilityAddedValueByLevel();
}

float CharacterData::MaxAbilityByNextLevel() const {
    return AbilityDefaultValue() + abilityValuePerLevel.at(index) * static_cast<float>(ClampedLevel() + 1);
}

float CharacterData::GetDefaultAbility() const {
    // `defaultAbilityIndex` counts from 4, whereas an `AbilityType` counts from 3, so the two
    // offsets must not be swapped.
    return abilityTable.at(defaultAbilityIndex - kFirstDefaultAbilityIndex);
}

float CharacterData::GetAbility(AbilityType type) const {
    // With the default table, `FlipCoin` is 4, reads slot 1 and gives 3 + 3 = 6. `SetAbility`
    // writes the slot without the base amount, so a value read here must not be written back as it
    // is.
    return abilityTable.at(static_cast<int>(type) - kFirstAbility) + BaseAmount(type);
}

void CharacterData::SetAbility(int type, float value) {
    abilityTable.at(type - kFirstAbility) = value;
}

const CharacterLevelTable* CharacterData::GetNextLevelInfo() const {
    return TableManager::Instance().GetCharacterLevelByID(ID, level);
}

float CharacterData::MaxHealthByNextLevel() const {
    const CharacterLevelTable* next = NextRow(*this);
    return static_cast<float>(next ? next->health : health);
}

int CharacterData::DefenseByNextLevel() const {
    const CharacterLevelTable* next = NextRow(*this);
    return next ? next->defense : defense;
}

int CharacterData::ComboCoinByNext() const {
    const CharacterLevelTable* next = NextRow(*this);
    return next ? next->ComboCoin : comboCoin;
}

float CharacterData::GetDefaultAbilityByNext() const {
    const CharacterLevelTable* next = NextRow(*this);
    return next ? next->Abilitys.at(defaultAbilityIndex - kFirstDefaultAbilityIndex) : GetDefaultAbility();
}
