#pragma once

#include <map>
#include <string>
#include <string_view>

/// Tuning values. The start-up replaces all but the constants from the asset "globalProperties".
struct GlobalProperties {
    static constexpr int DefaultCoin = 10000;
    static constexpr int DefaultJewel = 0;

    static inline int reviveJewel = 2;  // price of a run's first revive
    static inline int reviveJewelMultiplierPerDie = 2;
    static inline int currentReviveJewel = 1;

    static inline int _bronzeCoinPrice = 1;
    static inline int _silverCoinPrice = 5;
    static inline int _goldCoinPrice = 10;
    static inline int minigameCoin = 60;

    // The chance of each kind of reward box, in whole percent.
    static inline int percentOf5minAdbox = 25;
    static inline int percentOf30minAdbox = 25;
    static inline int percentOf120minAdbox = 25;
    static inline int percentOf360minAdbox = 25;

    // The chance of each kind of pickup; the asset gives fractions of 1.
    static inline float artifactPercent = 15;
    static inline float magnetPercent = 15;
    static inline float heartPercent = 15;
    static inline float flyPercent = 15;
    static inline float rocketPercent = 15;
    static inline float adBoxPercent = 15;

    // The weights of a run's score.
    static inline int DistanceTravelledMultiplier = 1;
    static inline int CoinsCollectedMultiplier = 1;
    static inline int HighComboCountMultiplier = 30;
    static inline int FlipScoreMultiplier = 10;
    static inline int MissionCompleteScoreMultiplier = 1000;

    /// The code of each device language, by its English name ("Korean", "ChineseSimplified", "Unknown").
    static const std::map<std::string, std::string, std::less<>> COUTRY_CODES;

    /// A value that the backend may override. With the data held locally nothing does.
    static int GetInt(std::string_view /*propertyKey*/, int defalutValue) { return defalutValue; }
    static int GetIntWithPlayerPrefs(std::string_view propertyKey, int defaultValue);

    /// Takes every value from the JSON text of the asset. Throws `JsonHelper::Error` when one is missing or no number.
    static void Parse(std::string_view text);
};
