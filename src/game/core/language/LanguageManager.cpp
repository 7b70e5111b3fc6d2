#include "game/core/language/LanguageManager.h"

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/storage/Prefs.h"
#include "game/core/language/BuiltInTexts.h"
#include "game/core/language/LanguageAsset.h"
#include "game/core/language/LocalizedText.h"

namespace {

using Table = LanguageManager::Table;

constexpr std::string_view kMissingText = "-";
/// The stored preference that tells which asset the cached text came from.
constexpr std::string_view kFingerprintKey = "LanguageFingerprint";

std::optional<std::map<std::string, Table, std::less<>>> AllLanguageDict;  // none until the first load

const Table* FindTable(std::string_view countryCode) {
    const auto found = AllLanguageDict->find(countryCode);
    return found == AllLanguageDict->end() ? nullptr : &found->second;
}

const std::string* FindText(const Table* table, std::string_view key) {
    if (!table) return nullptr;
    const auto found = table->find(key);
    return found == table->end() ? nullptr : &found->second;
}

}  // namespace

std::string LanguageManager::GetCountryCode() {
    const std::string stored = Prefs::GetString(deviceSavedCountryCodeKey);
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
    if (const LanguageManager* manager = Existing()) manager->ApplyFont();
    for (LocalizedText* text : Scene::Active().FindAll<LocalizedText>()) text->RefreshByCurrentCountryCode();
    LanguageChanged();
}

std::string LanguageManager::GetStringByCountryCode(std::string_view countryCode, std::string_view key) {
    if (!AllLanguageDict) return {};
    if (const std::string* text = FindText(FindTable(countryCode), key)) return *text;
    const Table* english = FindTable(kEnglish);
    if (const std::string* text = FindText(english, key)) return *text;
    Log::Info(english ? "Language Error : Not Exist key" : "Language Error : Not EN dict");
    return std::string(kMissingText);
}

std::string LanguageManager::GetCurrentLanguageByCountryCode(std::string_view key, std::string_view defaultString) {
    const std::string text = GetStringByCountryCode(GetCountryCode(), key);
    return text == kMissingText ? std::string(defaultString) : text;
}

bool LanguageManager::HasText(std::string_view key) {
    return AllLanguageDict && (FindText(FindTable(kEnglish), key) || FindText(FindTable(GetCountryCode()), key));
}

const Table* LanguageManager::GetLocalizedDic(std::string_view countryCode) {
    if (!AllLanguageDict) return nullptr;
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
    AllLanguageDict.emplace();
    const auto root = nlohmann::json::parse(json);
    decltype(AllLanguageDict)::value_type tables;
    for (const std::string_view language : kLanguages) {
        const std::string code(language);
        Table& table = tables[code];
        for (const auto& [key, texts] : root.get_ref<const nlohmann::json::object_t&>()) {
            if (key == "_id") continue;
            if (const auto& text = texts.at(code); !text.is_null()) table.emplace(key, text.get<std::string>());
        }
    }
    AllLanguageDict = std::move(tables);
}

void LanguageManager::GetLanguageDicFromServer() {
    const LanguageAsset asset;
    const std::string text = asset.Text();
    Prefs::SetString(savedStringKey, text);
    Prefs::SetString(kFingerprintKey, asset.Fingerprint());
    InitLanguageStrings(text);
}

void LanguageManager::OnCreate() {
    Singleton::OnCreate();
    LoadTables();
    // A first launch speaks simplified Chinese; after that, the language is the player's choice.
    if (Prefs::GetString(deviceSavedCountryCodeKey).empty()) SetCountryCode(kSimplified);
    ApplyFont();
}

void LanguageManager::LoadTables() {
    const std::string cached = Prefs::GetString(savedStringKey);
    // A cache that outlived an update of the game would lack the update's texts.
    if (cached.empty() || Prefs::GetString(kFingerprintKey) != LanguageAsset().Fingerprint()) {
        return GetLanguageDicFromServer();
    }
    if (receivedVersion && *receivedVersion != Prefs::GetString(versionKey, "0")) {
        Prefs::SetString(versionKey, *receivedVersion);
        return GetLanguageDicFromServer();
    }
    try {
        InitLanguageStrings(cached);
    } catch (const nlohmann::json::exception& error) {
        Log::Warning(error.what());
        GetLanguageDicFromServer();
    }
}

void LanguageManager::ApplyFont() const {
    const std::string code = GetCountryCode();
    std::optional<FontRegion> font;
    if (code == kKorean) font = fontKo;
    if (code == kJapanese) font = fontJP;
    if (code == kSimplified) font = fontCN;
    if (code == kTraditional) font = fontTW;
    Label::SetFontRegion(font.value_or(fontEn));
}
