#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/ui/Label.h"
#include "game/core/singleton/Singleton.h"

/// Loads the texts of the five languages, answers lookups and announces a change of language.
/// Most code only needs `Tr`.
class LanguageManager : public Singleton<LanguageManager> {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view kKorean = "KR", kJapanese = "JP", kSimplified = "CN", kTraditional = "TW",
                                      kEnglish = "EN";
    static constexpr std::array kLanguages = {kKorean, kJapanese, kSimplified, kTraditional, kEnglish};

    // Stored preferences.
    static constexpr std::string_view deviceSavedCountryCodeKey = "CountryKey";
    static constexpr std::string_view versionKey = "LanguageVersion";
    static constexpr std::string_view savedStringKey = "LanguageDictionaly";

    /// Raised after every change of language, for labels whose text is put together in code.
    static inline Signal<> LanguageChanged;

    /// The version of the texts that the backend named at start-up; none while the game's data is held locally.
    static inline std::optional<std::string> receivedVersion;

    // A language whose font is not set uses `fontEn`.
    std::optional<FontRegion> fontKo, fontCN, fontTW, fontJP;
    FontRegion fontEn = FontRegion::Simplified;

    static std::string GetCountryCode();
    /// Only stores the code; `SetLanguage` also brings the screen up to date.
    static std::string SetCountryCode(std::string_view newCountryCode);
    static void SetLanguage(std::string_view lang);
    static void LanguageChangeHasOccurred();

    /// Falls back on English, then on "-"; empty until the tables are loaded.
    static std::string GetStringByCountryCode(std::string_view countryCode, std::string_view key);
    static std::string GetCurrentLanguageByCountryCode(std::string_view key, std::string_view defaultString = {});
    static bool HasText(std::string_view key);
    /// Null until the tables are loaded; the built-in texts for a code that has no table.
    static const Table* GetLocalizedDic(std::string_view countryCode);
    /// Gives the texts the keys "t000", "t001" and so on.
    static Table MakeLocalizedTutorialDict(std::span<const std::string_view> values);

    /// Replaces the tables. A malformed text throws and leaves them empty.
    static void InitLanguageStrings(std::string_view json);
    /// Loads the tables from the game's assets and caches their text.
    static void GetLanguageDicFromServer();

    void OnCreate() override;

private:
    static void LoadTables();
    void ApplyFont() const;
};
