/*
 * Follows the game's texts from the table to the screen: lookup and its fallbacks, the copy kept
 * in Prefs between launches, and the labels that follow a change of language. The first tests feed
 * small tables straight to the language service. The later ones launch the game, alter what Prefs
 * holds and launch or create the service again, because the choice between cached and authored
 * texts is made at that moment. The last tests watch labels and a waiting guide on screen.
 */
#include <nlohmann/json.hpp>

#include "driver/DriverOptions.h"
#include "driver/GameState.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "game/core/language/LanguageManager.h"
#include "game/core/language/LocalizationResponder.h"
#include "game/core/language/LocalizedText.h"
#include "game/core/language/Tr.h"
#include "support/GameTest.h"

using LanguageTest = GameTest;

namespace {

// "_id" is an entry that holds no texts, and "only" has nothing but English, to force the
// fallback. The authored texts have no "only", so its presence later tells that this table is in
// use.
constexpr const char* kSmallTable = R"({
    "_id": 7,
    "第{0}关": {"KR": "레벨 {0}", "JP": "レベル{0}", "CN": "第{0}关", "TW": "第{0}關", "EN": "Level {0}"},
    "only": {"KR": null, "JP": null, "CN": null, "TW": null, "EN": "English"}
})";

/// Creates the service again, as the next launch does.
void Relaunch() {
    Scene::Active().Add("Language").Add<LanguageManager>();
}

/// The visible text that holds `part`, or "" where none does.
std::string VisibleText(std::string_view part) {
    for (const std::string& text : GameState()["texts"].get<std::vector<std::string>>()) {
        if (text.find(part) != std::string::npos) return text;
    }
    return "";
}

}  // namespace

TEST_F(LanguageTest, LookupsFallBackOnEnglishAndThenOnADefault) {
    // Before any table is loaded the answer is empty; once one is, a missing text gives "-".
    EXPECT_EQ(LanguageManager::GetStringByCountryCode("CN", "t022"), "");
    EXPECT_EQ(LanguageManager::GetLocalizedDic("CN"), nullptr);

    LanguageManager::InitLanguageStrings(kSmallTable);
    // No language has been chosen yet, and Chinese is in force.
    EXPECT_EQ(Tr("第{0}关", 3), "第3关");
    LanguageManager::SetLanguage("KR");
    EXPECT_EQ(Tr("第{0}关", 3), "레벨 3");
    // The Korean entry is null, so the English one steps in.
    EXPECT_EQ(Tr("only"), "English");
    // Tr gives an unknown key back as it is, unlike the lookup by country code.
    EXPECT_EQ(Tr("COMBO!"), "COMBO!");
    // An unknown country code is answered in English.
    EXPECT_EQ(LanguageManager::GetStringByCountryCode("FR", "第{0}关"), "Level {0}");
    EXPECT_EQ(LanguageManager::GetStringByCountryCode("KR", "_id"), "-");
    EXPECT_EQ(LanguageManager::GetCurrentLanguageByCountryCode("absent", "default"), "default");
    // This dictionary doesn't come from kSmallTable, which has no t011, and for an unknown country
    // it holds Chinese.
    EXPECT_EQ(LanguageManager::GetLocalizedDic("FR")->at("t011"), "试试左右移动，并且获得300个金币");
}

TEST_F(LanguageTest, AMalformedTextLeavesNoTables) {
    // In turn: not an object, broken off, and an entry that lacks one of the languages.
    for (const char* json : {"[]", "{", R"({"key": {"KR": "", "JP": "", "CN": "", "EN": "no TW"}})"}) {
        // A good table is loaded before each case, so the "-" below proves that the failure
        // cleared it rather than that nothing was ever there.
        LanguageManager::InitLanguageStrings(kSmallTable);
        EXPECT_ANY_THROW(LanguageManager::InitLanguageStrings(json)) << json;
        EXPECT_EQ(LanguageManager::GetStringByCountryCode("EN", "only"), "-") << json;
    }
}

TEST_F(LanguageTest, ALaunchKeepsTheChosenLanguageAndReadsTheCacheUnlessThatIsStaleOrDamaged) {
    LaunchScene();
    EXPECT_EQ(Prefs::GetString("CountryKey"), "CN") << "the language of a first launch";
    const std::string asset = Prefs::GetString("LanguageDictionaly");
    // Plants a cache, creates the service again and reports whether the planted texts won. Where
    // they didn't, the authored texts must have replaced them in Prefs as well.
    const auto cacheIsUsed = [&](const std::string& cached) {
        Prefs::SetString("LanguageDictionaly", cached);
        Relaunch();
        const bool used = LanguageManager::HasText("only");
        EXPECT_EQ(Prefs::GetString("LanguageDictionaly"), used ? cached : asset);
        return used;
    };

    LanguageManager::SetLanguage("EN");
    EXPECT_TRUE(cacheIsUsed(kSmallTable));
    EXPECT_EQ(LanguageManager::GetCountryCode(), "EN");
    EXPECT_FALSE(cacheIsUsed("{ damaged"));
    EXPECT_EQ(Tr("t022"), "Buy");
    auto authored = nlohmann::json::parse(asset);
    // The authored texts lack this key, so it has to be added for the lambda to recognise the
    // cache.
    authored["only"] = nlohmann::json::parse(kSmallTable)["only"];
    EXPECT_TRUE(cacheIsUsed(authored.dump())) << "every authored text of every language is read";

    // A fingerprint that doesn't match turns away even a well-formed cache.
    Prefs::SetString("LanguageFingerprint", "of an older game");
    EXPECT_FALSE(cacheIsUsed(kSmallTable));

    // A newly received version makes the next launch drop the cache once. The launch after that
    // accepts it again, which also requires the altered fingerprint to have been renewed by now.
    LanguageManager::receivedVersion = "2";
    EXPECT_FALSE(cacheIsUsed(kSmallTable));
    EXPECT_TRUE(cacheIsUsed(kSmallTable)) << "a version is fetched once";
}

// A cached text that fills other places than its key's would stop the screen that formats it, or build a label of any
// length: the launch reads the authored texts in its stead.
TEST_F(LanguageTest, ACachedTextThatFillsOtherPlacesGivesWayToTheAuthoredOneOnTheNextLaunch) {
    struct Case {
        const char* key;
        const char* english;  // as the cache holds it
        const char* screen;   // the button that opens the screen which shows it
        const char* label;    // a part of the authored text, to find its label by
    };
    // In turn: a width that would pad the number to twenty million digits, an index with no
    // argument, a place that is never closed, and no place at all.
    for (const Case& bad : {
             Case{"升级!\n<sprite=5>{0}", "Level up!\n<sprite=5>{0:D20000000}", "Boards", "Level up!"},
             Case{"User ID : {0}", "User ID : {1}", "Settings", "User ID"},
             Case{"User ID : {0}", "User ID : {0", "Settings", "User ID"},
             Case{"User ID : {0}", "User ID", "Settings", "User ID"},
         }) {
        SCOPED_TRACE(bad.english);
        // Both launches of a case share this save folder, which is how the altered cache reaches
        // the second one.
        const TemporaryFolder folder;
        const std::string options =
            "--scene main_runtime --language EN --save-dir " + (folder.Path() / "save").string();
        const std::string open = Format("until tappable {0}\ntap {0}\nwait 0.5", bad.screen);
        Launch(options);
        Drive(open);
        const std::string authored = VisibleText(bad.label);
        ASSERT_NE(authored, "");
        const std::string asset = Prefs::GetString("LanguageDictionaly");
        auto cache = nlohmann::json::parse(asset);
        // at() throws on an absent key, so a renamed text can't turn the case into a harmless
        // addition.
        cache.at(bad.key).at("EN") = bad.english;
        Prefs::SetString("LanguageDictionaly", cache.dump());
        // Ends the first run before the second starts on the same save folder.
        driver.reset();

        Launch(options);
        EXPECT_NO_THROW(Drive(open));
        EXPECT_EQ(VisibleText(bad.label).substr(0, 200), authored);  // cut short, as the label may be of any length
        // Compared as a plain condition, so that a mismatch doesn't print both complete tables.
        EXPECT_TRUE(Prefs::GetString("LanguageDictionaly") == asset) << "the launch after reads the authored texts";
        // The driver belongs to the fixture and would outlive the temporary folder, which goes at
        // the end of this round.
        driver.reset();
    }
}

TEST_F(LanguageTest, LabelsFollowTheLanguageWhileEnabledAndCatchUpAfterwards) {
    Ref<Label> close, fixed, buy;
    LaunchScene([&](Scene& scene) {
        close = scene.Add("Close").Add<Label>();
        fixed = scene.Add("Fixed").Add<Label>();
        fixed->text = "42";
        // The empty key marks a label to be left alone, so "42" must survive the change of
        // language.
        scene.Add("Texts").Add<LocalizedText>().elements = {{"t023", close}, {"", fixed}};
        buy = scene.Add("Buy").Add<Label>();
        buy->Object().Add<LocalizationResponder>("t022");
    });
    EXPECT_EQ(close->text + fixed->text + buy->text, "关闭42购买");

    buy->Object().SetActive(false);
    LanguageManager::SetLanguage("EN");
    // The button is inactive and keeps its Chinese for now; activating it brings the text up to
    // date.
    EXPECT_EQ(close->text + fixed->text + buy->text, "Close42购买");
    buy->Object().SetActive(true);
    EXPECT_EQ(buy->text, "Buy");

    Scenes::Load("Test");
    Step();
    EXPECT_EQ(buy->text, "Buy") << "the choice holds in the next scene";
}

// A guide put up on the carousel waits for its button while the settings are open; once they close, it speaks the
// language chosen there.
TEST_F(LanguageTest, AGuideWaitingBehindTheSettingsShowsInTheLanguageChosenThere) {
    Launch("--scene main_runtime --language EN");
    // The game starts in English, so choosing Japanese is a real change made while the guide is
    // held back.
    Drive("until tappable Settings\ntap Settings\nwait 0.5\ntap \"Settings Panel/Language JP\"\nwait 0.3");
    Drive("tap \"Settings Panel Close\"\nuntil visible \"Start Guide\"\nwait 1");
    // Tr is evaluated here, after the change, and so gives the Japanese text; a guide that had
    // fixed its words earlier would still show English.
    Drive("expect texts contains \"" + Tr("guides.start") + "\"");
}
