#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "game/core/language/LanguageManager.h"
#include "game/core/language/LocalizationResponder.h"
#include "game/core/language/LocalizedText.h"
#include "game/core/language/Tr.h"
#include "support/GameTest.h"

using LanguageTest = GameTest;

namespace {

constexpr const char* kSmallTable = R"({
    "_id": 7,
    "第{0}关": {"KR": "레벨 {0}", "JP": "レベル{0}", "CN": "第{0}关", "TW": "第{0}關", "EN": "Level {0}"},
    "only": {"KR": null, "JP": null, "CN": null, "TW": null, "EN": "English"}
})";

/// Creates the service again, as the next launch does.
void Relaunch() {
    Scene::Active().Add("Language").Add<LanguageManager>();
}

}  // namespace

TEST_F(LanguageTest, LookupsFallBackOnEnglishAndThenOnADefault) {
    EXPECT_EQ(LanguageManager::GetStringByCountryCode("CN", "t022"), "");
    EXPECT_EQ(LanguageManager::GetLocalizedDic("CN"), nullptr);

    LanguageManager::InitLanguageStrings(kSmallTable);
    EXPECT_EQ(Tr("第{0}关", 3), "第3关");
    LanguageManager::SetLanguage("KR");
    EXPECT_EQ(Tr("第{0}关", 3), "레벨 3");
    EXPECT_EQ(Tr("only"), "English");
    EXPECT_EQ(Tr("COMBO!"), "COMBO!");
    EXPECT_EQ(LanguageManager::GetStringByCountryCode("FR", "第{0}关"), "Level {0}");
    EXPECT_EQ(LanguageManager::GetStringByCountryCode("KR", "_id"), "-");
    EXPECT_EQ(LanguageManager::GetCurrentLanguageByCountryCode("absent", "default"), "default");
    EXPECT_EQ(LanguageManager::GetLocalizedDic("FR")->at("t011"), "试试左右移动，并且获得300个金币");
}

TEST_F(LanguageTest, AMalformedTextLeavesNoTables) {
    for (const char* json : {"[]", "{", R"({"key": {"KR": "", "JP": "", "CN": "", "EN": "no TW"}})"}) {
        LanguageManager::InitLanguageStrings(kSmallTable);
        EXPECT_ANY_THROW(LanguageManager::InitLanguageStrings(json)) << json;
        EXPECT_EQ(LanguageManager::GetStringByCountryCode("EN", "only"), "-") << json;
    }
}

TEST_F(LanguageTest, ALaunchKeepsTheChosenLanguageAndReadsTheCacheUnlessThatIsStaleOrDamaged) {
    LaunchScene();
    EXPECT_EQ(Prefs::GetString("CountryKey"), "CN") << "the language of a first launch";
    const std::string asset = Prefs::GetString("LanguageDictionaly");
    const auto cacheIsUsed = [&](const char* cached) {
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

    Prefs::SetString("LanguageFingerprint", "of an older game");
    EXPECT_FALSE(cacheIsUsed(kSmallTable));

    LanguageManager::receivedVersion = "2";
    EXPECT_FALSE(cacheIsUsed(kSmallTable));
    EXPECT_TRUE(cacheIsUsed(kSmallTable)) << "a version is fetched once";
}

TEST_F(LanguageTest, LabelsFollowTheLanguageWhileEnabledAndCatchUpAfterwards) {
    Ref<Label> close, fixed, buy;
    LaunchScene([&](Scene& scene) {
        close = scene.Add("Close").Add<Label>();
        fixed = scene.Add("Fixed").Add<Label>();
        fixed->text = "42";
        scene.Add("Texts").Add<LocalizedText>().elements = {{"t023", close}, {"", fixed}};
        buy = scene.Add("Buy").Add<Label>();
        buy->Object().Add<LocalizationResponder>("t022");
    });
    EXPECT_EQ(close->text + fixed->text + buy->text, "关闭42购买");

    buy->Object().SetActive(false);
    LanguageManager::SetLanguage("EN");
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
    Drive("until tappable Settings\ntap Settings\nwait 0.5\ntap \"Settings Panel/Language JP\"\nwait 0.3");
    Drive("tap \"Settings Panel Close\"\nuntil visible \"Start Guide\"\nwait 1");
    Drive("expect texts contains \"" + Tr("guides.start") + "\"");
}
