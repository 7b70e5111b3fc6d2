/*
 * Translates between enumeration values, their numbers and their names for JSON. Each supported
 * enumeration specializes a name table, and kFirstNumber where its numbering does not start at 0;
 * the three functions at the end work from these alone. A table's order must match the enumerators
 * without gaps, because a name's position is its number.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/data/records/BoardData.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/CharacterData.h"
#include "game/progression/missions/TolvaneAchievement.h"

namespace JsonHelper {

/// The names of an enumeration's values in order, by which JSON may give them in place of their numbers.
template <class Enum>
inline constexpr std::nullptr_t kNames = nullptr;
/// The number of its first value.
template <class Enum>
inline constexpr int kFirstNumber = 0;

// Shared by several enumerations, so a name added here for one of them is accepted for the others
// too.
inline constexpr std::array kCurrencyNames{"COIN", "JEWEL"};
inline constexpr std::array kRarityNames{"NORMAL", "MAGIC", "RARE"};

template <>
inline constexpr auto kNames<BuyType> = kCurrencyNames;
template <>
inline constexpr auto kNames<GalleryImage::REWARD_TYPE> = kCurrencyNames;
template <>
inline constexpr auto kNames<BoardData::BoardType> = kRarityNames;
template <>
inline constexpr std::array kNames<BoardData::BuyType>{"COIN", "JEWEL", "CHAPTER"};
template <>
inline constexpr std::array kNames<BoardData::BoardAbilityType>{
    "MaxHealth", "Landing", "FlipCoin", "DamageReduction", "AdditionalRecovery", "LandingFeverTime"};
template <>
inline constexpr auto kNames<CharacterData::PlayerType> = kRarityNames;
template <>
inline constexpr auto kNames<CharacterData::BuyType> = kCurrencyNames;
template <>
inline constexpr std::array kNames<CharacterData::AbilityType>{
    "PerfectLandRange",          "FlipCoin",        "AdditionalRecovery", "preLandingTime", "TurnSpeed", "SpeedUPTime",
    "PerfectLandHealthRecovery", "perfectLandCoin", "LandingFeverTime"};
// Shifts the nine names above to the numbers 3 to 11, so "PerfectLandRange" is 3 and "TurnSpeed"
// is 7.
template <>
inline constexpr int kFirstNumber<CharacterData::AbilityType> = 3;
template <>
inline constexpr auto kNames<RewardTypes> = kCurrencyNames;
template <>
inline constexpr std::array kNames<AchievementTypes>{"AddProgress", "SetProgress"};
template <>
inline constexpr std::array kNames<AchievementIncreaseTypes>{"INGAME_ONLY", "CONTINUOUS"};
template <>
inline constexpr std::array kNames<AchievementGameEventType>{
    "BreakColor1",   "BreakColor2",     "BreakColor3",     "BreakColor4",     "GetBronzeCoin",
    "GetSilverCoin", "GetGoldCoin",     "CompleteCombo",   "GetALotOfCoin",   "RunDistance",
    "UseAccelPanel", "UseJumpPanel",    "RunForSeconds",   "Gliding",         "Fever",
    "JumpGetCoin",   "JumpBreakColor1", "JumpBreakColor2", "JumpBreakColor3", "JumpBreakColor4",
    "GetArtifact",   "GetMagnet",       "GetAdBox",        "GetColorPaint",   "GetHeart"};

// Throws std::out_of_range for a value without a name; below the first number the difference turns
// into a huge index, which at() rejects too.
template <class Enum>
const char* NameOf(Enum value) {
    return kNames<Enum>.at(static_cast<int>(value) - kFirstNumber<Enum>);
}

template <class Enum>
std::optional<Enum> ValueNumbered(int64_t number) {
    // Compared in 64 bits before the cast, so a huge number cannot wrap into a valid one. For
    // AbilityType, 3 and 11 pass while 2 and 12 give none.
    if (number < kFirstNumber<Enum> || number >= kFirstNumber<Enum> + std::ssize(kNames<Enum>)) return std::nullopt;
    return static_cast<Enum>(number);
}

template <class Enum>
std::optional<Enum> ValueNamed(std::string_view name) {
    // An unknown name makes find return the end, which becomes one past the last number, 12 for
    // AbilityType, and is turned away by ValueNumbered. Case must match exactly.
    return ValueNumbered<Enum>(kFirstNumber<Enum> + (std::ranges::find(kNames<Enum>, name) - kNames<Enum>.begin()));
}

}  // namespace JsonHelper
