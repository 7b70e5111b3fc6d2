// Checks the game's texts themselves: assets/languages/ against the fonts and against the code.

#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"
#include "game/core/files/FileManager.h"
#include "game/core/language/LanguageAsset.h"
#include "game/core/language/LocalizationResponder.h"
#include "game/core/language/LocalizedText.h"
#include "support/GameTest.h"

using testing::IsEmpty;

namespace {

// The languages that every key needs, each with the region whose glyphs its text is drawn with.
// The tests below loop over this table, so a language missing here goes unchecked.
const std::map<std::string, FontRegion> kRegions = {
    {"KR", FontRegion::Korean},      {"JP", FontRegion::Japanese},   {"CN", FontRegion::Simplified},
    {"TW", FontRegion::Traditional}, {"EN", FontRegion::Simplified},
};

nlohmann::json AllTexts() {
    return nlohmann::json::parse(LanguageAsset().Text());
}

// Take removes the character it returns from the front of the view, which is what ends the loop.
std::u32string Characters(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Utf8::Take(text);
    return characters;
}

// Looks at the main block of Chinese characters, so kana and hangul don't count.
bool HasHan(const std::string& text) {
    return std::ranges::any_of(Characters(text), [](char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; });
}

/// The places of a format and the inline pictures, in any order.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[^}]*\}|<sprite=\d+>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

/// The string literals of a source line that are meant for the player: those given to `Tr`, and Chinese ones.
std::vector<std::string> KeysIn(const std::string& line) {
    // The order of the alternatives matters. A comment swallows the rest of its line, and a
    // character literal such as '"' is consumed before its quote could open a string. A string is
    // taken whole, so slashes inside it don't start a comment. The groups are the `Tr(` before it,
    // the literal, and a plus after it.
    static const std::regex literal(R"re(//.*|'\\?.'|(\bTr\()?("(?:[^"\\]|\\.)*")(\s*\+)?)re");
    std::vector<std::string> keys;
    if (line.find("Tr(") == std::string::npos && !HasHan(line)) return keys;
    for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match) {
        // The JSON parser resolves the escapes. For a comment or character literal the group is
        // empty, and parsing gives a discarded value instead of throwing, which the string test
        // below drops.
        const auto text = nlohmann::json::parse((*match)[2].str(), nullptr, false);
        // In Tr("guides." + name) the literal is only the beginning of a key, so it can't be
        // looked up; Chinese text is still collected.
        const bool lookedUp = (*match)[1].matched && !(*match)[3].matched;
        if (text.is_string() && (lookedUp || HasHan(text))) keys.push_back(text);
    }
    return keys;
}

/// The keys that the labels of an authored object and its descendants follow, active or not.
void CollectKeys(const SceneObject& object, std::set<std::string>& keys) {
    for (const LocalizedText* text : object.GetAllInChildren<LocalizedText>(Inactive::Include)) {
        for (const auto& element : text->elements) keys.insert(element.key);
    }
    for (const LocalizationResponder* responder : object.GetAllInChildren<LocalizationResponder>(Inactive::Include)) {
        keys.insert(responder->key);
    }
}

using LanguageCheckInContent = GameTest;

}  // namespace

TEST(LanguageCheck, NoTwoTopicsDisagreeOnAKey) {
    std::vector<std::string> conflicts;
    LanguageAsset().Text(&conflicts);
    EXPECT_THAT(conflicts, IsEmpty());
}

TEST(LanguageCheck, EveryKeyIsWrittenInEveryLanguage) {
    const nlohmann::json all = AllTexts();
    for (const auto& [key, texts] : all.items()) {
        SCOPED_TRACE(key);
        for (const auto& [language, region] : kRegions) {
            // A language that isn't there reads as empty and fails on the next line.
            const std::string text = texts.value(language, "");
            EXPECT_NE(text, "") << "lacks " << language;
            // The Chinese text is the reference: for "第{0}关" the English has to hold one {0} as
            // well, or formatting would lose or miss a value.
            EXPECT_EQ(Placeholders(text), Placeholders(texts.value("CN", ""))) << "in " << language;
            for (const char32_t character : Characters(text)) {
                // Index 0 means that no glyph was found. A line break is never drawn and needs
                // none.
                EXPECT_TRUE(character == '\n' || Fonts::Find(character, region).index != 0)
                    << "no font has U+" << std::hex << static_cast<int>(character) << " of " << text;
            }
        }
        if (key.starts_with("language.")) continue;  // a language goes by its own name everywhere
        // Japanese and traditional Chinese use these characters rightly, so just English and
        // Korean can show a forgotten translation this way.
        EXPECT_FALSE(HasHan(texts.value("EN", "")) || HasHan(texts.value("KR", ""))) << "is not translated";
        EXPECT_TRUE(!HasHan(key) || texts.value("CN", "") == key) << "a Chinese key is its own Chinese text";
    }
}

TEST(LanguageCheck, EveryTextInTheCodeIsAKey) {
    // Lines that match are logs or filters; the whole line is excused, not just one of its
    // literals.
    const std::regex notShown(R"(Log::|[lL]ogLine|Filter =)");
    const std::set<std::string> filesOfTexts = {"BuiltInTexts.h", "EngineShowroom.cpp"};
    const nlohmann::json all = AllTexts();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TOLVANE_SOURCE_DIR "/src")) {
        if (!entry.is_regular_file() || filesOfTexts.contains(entry.path().filename())) continue;
        std::istringstream source(FileUtility::FileManager::GetFileContent(entry));
        // Lines are read one at a time, so a key that isn't Chinese is found just where `Tr(` and
        // its literal stand together on one line.
        for (std::string line; std::getline(source, line);) {
            for (const std::string& key : KeysIn(line)) {
                EXPECT_TRUE(all.contains(key) || std::regex_search(line, notShown))
                    << entry.path().filename() << " shows \"" << key << "\", which assets/languages/ lacks";
            }
        }
    }
}

// Complements the scan of the sources: these keys sit in components of templates and scenes, so
// the content has to be loaded to find them.
TEST_F(LanguageCheckInContent, EveryKeyThatAScreenOrTemplateFollowsIsWritten) {
    LaunchScene();
    std::set<std::string> keys;
    // Templates are searched through their prototypes, so labels of objects that no scene has
    // spawned yet are included.
    for (const std::string& path : Templates::Paths()) CollectKeys(Templates::Find(path).Prototype(), keys);
    for (const std::string& name : Scenes::Names()) {
        Scenes::Load(name);
        Step();
        for (const SceneObject* root : Scene::Active().Roots()) CollectKeys(*root, keys);
    }
    // Guards against an empty harvest, with which the check below would pass for nothing.
    EXPECT_GT(keys.size(), 50u) << "screens were left out";

    keys.erase("");  // such a label keeps the text it was given
    const nlohmann::json all = AllTexts();
    for (const std::string& key : keys) EXPECT_TRUE(all.contains(key)) << "assets/languages/ lacks \"" << key << "\"";
}
