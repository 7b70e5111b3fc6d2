/*
 * Keeps one table of texts per language in memory and answers lookups by language code and key. At
 * creation the tables come from the text cached in the preferences, or from the assets when that
 * cache is absent, outdated or unusable. The chosen language is itself a stored preference, read
 * again at each lookup that needs it. Changing it sets the font, refreshes the labels and then
 * raises `LanguageChanged`.
 */
#include "game/core/language/LanguageManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/storage/Prefs.h"
#include "game/core/language/BuiltInTexts.h"
#include "game/core/language/LanguageAsset.h"
#include "game/core/language/LocalizedText.h"

namespace {

using Table = LanguageManager::Table;
using Tables = std::map<std::string, Table, std::less<>>;

// Doubles as the sign of a failed lookup, which `GetCurrentLanguageByCountryCode` compares
// against.
constexpr std::string_view kMissingText = "-";
/// The stored preference that tells which asset the cached text came from.
constexpr std::string_view kFingerprintKey = "LanguageFingerprint";

std::optional<Tables> AllLanguageDict;  // none until the first load

const Table* FindTable(const Tables& tables, std::string_view countryCode) {
    const auto found = tables.find(countryCode);
    return found == tables.end() ? nullptr : &found->second;
}

// Dereferences the tables, so callers check first that they are loaded.
const Table* FindTable(std::string_view countryCode) {
    return FindTable(*AllLanguageDict, countryCode);
}

const std::string* FindText(const Table* table, std::string_view key) {
    if (!table) return nullptr;
    const auto found = table->find(key);
    return found == table->end() ? nullptr : &found->second;
}

/// A malformed text throws.
Tables ReadTables(std::string_view json) {
    const auto root = nlohmann::json::parse(json);
    Tables tables;
    // Turns the data round, from key then language to language then key: {"ok": {"EN": "OK", "KR":
    // null}} puts "OK" under "ok" in the EN table and nothing in the KR one. Each language gets a
    // table, even an empty one.
    for (const std::string_view language : LanguageManager::kLanguages) {
        const std::string code(language);
        Table& table = tables[code];
        for (const auto& [key, texts] : root.get_ref<const nlohmann::json::object_t&>()) {
            if (key == "_id") continue;
            // Every key must name all five languages, or `at` throws. A null marks a text that is
            // not translated, and its lookup then falls back on English.
            if (const auto& text = texts.at(code); !text.is_null()) table.emplace(key, text.get<std::string>());
        }
    }
    return tables;
}

/// The places of a text, in any order: a translation may move them.
std::vector<std::string_view> PlacesOf(std::string_view text) {
    std::vector<std::string_view> places = FormatPlaces(text);
    // Sorted, "{0} of {1}" and "{1}: {0}" have the same places.
    std::ranges::sort(places);
    return places;
}

/// The first cached text whose places differ from those of the text it stands for: the authored one, or the key
/// itself where none is authored. Formatting such a text would fail, or build a text of any length.
std::optional<std::string> MisplacedText(const Tables& cached, const Tables& authored) {
    for (const auto& [code, table] : cached) {
        const Table* own = FindTable(authored, code);
        for (const auto& [key, text] : table) {
            const std::string* standsFor = FindText(own, key);
            if (PlacesOf(text) != PlacesOf(standsFor ? *standsFor : key)) return Format("{0} of \"{1}\"", code, key);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string LanguageManager::GetCountryCode() {
    const std::string stored = Prefs::GetString(deviceSavedCountryCodeKey);
    // Covers a lookup made before `OnCreate` has stored a first choice.
    return stored.empty() ? std::string(kSimplified) : stored;
}

std::string LanguageManager::SetCountryCode(std::string_view newCountryCode) {
    const std::string code(newCountryCode);
    Prefs::SetString(deviceSavedCountryCodeKey, code);
    return code;
}

void LanguageManager::SetLanguage(std::string_view lang) {
    SetCountryCode(lang);
    LanguageChangeHasOccurred();
}

void LanguageManager::LanguageChangeHasOccurred() {
    // The font comes first, so labels are refreshed with the new one in place. Without a manager
    // there are no font settings to apply, but the texts still change.
    if (const LanguageManager* manager = Existing()) manager->ApplyFont();
    for (LocalizedText* text : Scene::Active().FindAll<LocalizedText>()) text->RefreshByCurrentCountryCode();
    LanguageChanged();
}

std::string LanguageManager::GetStringByCountryCode(std::string_view countryCode, std::string_view key) {
    if (!AllLanguageDict) return {};
    if (const std::string* text = FindText(FindTable(countryCode), key)) return *text;
    const Table* english = FindTable(kEnglish);
    if (const std::string* text = FindText(english, key)) return *text;
    // Reached when neither table has the key; the message tells a missing key from a missing
    // English table.
    Log::Info(english ? "Language Error : Not Exist key" : "Language Error : Not EN dict");
    return std::string(kMissingText);
}

std::string LanguageManager::GetCurrentLanguageByCountryCode(std::string_view key, std::string_view defaultString) {
    const std::string text = GetStringByCountryCode(GetCountryCode(), key);
    // Only the missing mark gives way to the default; before the tables are loaded the result is
    // empty.
    return text == kMissingText ? std::string(defaultString) : text;
}

bool LanguageManager::HasText(std::string_view key) {
    // Checks the same two tables as a lookup in the current language.
    return AllLanguageDict && (FindText(FindTable(kEnglish), key) || FindText(FindTable(GetCountryCode()), key));
}

const Table* LanguageManager::GetLocalizedDic(std::string_view countryCode) {
    if (!AllLanguageDict) return nullptr;
    // This pointer holds only until `InitLanguageStrings` next replaces the tables; the built-in
    // table below lives as long as the program.
    if (const Table* table = FindTable(countryCode)) return table;
    static const Table builtIn = MakeLocalizedTutorialDict(tutorial_CN);
    return &builtIn;
}

Table LanguageManager::MakeLocalizedTutorialDict(std::span<const std::string_view> values) {
    Table table;
    for (size_t i = 0; i < values.size(); ++i) table.emplace(Format("t{0:000}", i), values[i]);
    return table;
}

void LanguageManager::InitLanguageStrings(std::string_view json) {
    AllLanguageDict.emplace();  // empty, should the text be malformed
    AllLanguageDict = ReadTables(json);
}

void LanguageManager::GetLanguageDicFromServer() {
    const LanguageAsset asset;
    const std::string text = asset.Text();
    Prefs::SetString(savedStringKey, text);
    // Stored after the text, so that a new fingerprint is not set ahead of the text it describes.
    Prefs::SetString(kFingerprintKey, asset.Fingerprint());
    InitLanguageStrings(text);
}

void LanguageManager::OnCreate() {
    Singleton::OnCreate();
    LoadTables();
    // A first launch speaks simplified Chinese; after that, the language is the player's choice.
    if (Prefs::GetString(deviceSavedCountryCodeKey).empty()) SetCountryCode(kSimplified);
    // The font follows the stored code, so it waits for the default above.
    ApplyFont();
}

void LanguageManager::LoadTables() {
    const std::string cached = Prefs::GetString(savedStringKey);
    const LanguageAsset asset;
    // A cache that outlived an update of the game would lack the update's texts.
    if (cached.empty() || Prefs::GetString(kFingerprintKey) != asset.Fingerprint()) return GetLanguageDicFromServer();
    // An unset version counts as "0". If the backend names "3", the texts are reloaded and "3" is
    // stored, so the next start with "3" goes on to the cache.
    if (receivedVersion && *receivedVersion != Prefs::GetString(versionKey, "0")) {
        Prefs::SetString(versionKey, *receivedVersion);
        return GetLanguageDicFromServer();
    }
    // Covers broken syntax as well as a wrong structure, since `ReadTables` throws types derived
    // from this exception for both.
    try {
        InitLanguageStrings(cached);
    } catch (const nlohmann::json::exception& error) {
        Log::Warning(error.what());
        return GetLanguageDicFromServer();
    }
    // The fingerprint describes the asset, not the cached text, so a cache altered in the
    // preferences still gets this far. Comparing its places with the authored texts costs a second
    // parse at each cached start.
    if (const auto misplaced = MisplacedText(*AllLanguageDict, ReadTables(asset.Text()))) {
        Log::Warning(
            Format("The cached text {0} fills other places than its own; the texts are read anew", *misplaced));
        GetLanguageDicFromServer();
    }
}

void LanguageManager::ApplyFont() const {
    const std::string code = GetCountryCode();
    std::optional<FontRegion> font;
    // The codes differ, so at most one line applies. English, an unknown code and a language with
    // no font set all leave `font` empty and end with `fontEn`.
    if (code == kKorean) font = fontKo;
    if (code == kJapanese) font = fontJP;
    if (code == kSimplified) font = fontCN;
    if (code == kTraditional) font = fontTW;
    Label::SetFontRegion(font.value_or(fontEn));
}
