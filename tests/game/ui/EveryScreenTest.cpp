#include <cstdlib>
#include <regex>
#include <set>

#include "engine/base/Format.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/core/language/LanguageManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/AdBox.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/GalleryImage.h"
#include "game/data/records/GalleryImagePiece.h"
#include "game/data/store/DataManager.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/run/flow/LevelManager.h"
#include "game/ui/hud/InGameUICanvasComp.h"
#include "game/ui/menu/MainUIController.h"
#include "support/GameTest.h"

namespace {

/// A label's text without its colour, size and sprite tags.
std::string Plain(std::string_view text) {
    static const std::regex tag("<[^>]*>");
    return std::regex_replace(std::string(text), tag, "");
}

/// What a text looks like once its places are filled: "Level {0}" as "Level [\s\S]+".
std::regex Filled(const std::string& text) {
    static const std::regex place("\\{[0-9][^}]*\\}"), special("[.^$|()\\[\\]{}*+?\\\\]");
    std::string pattern;
    for (std::sregex_token_iterator part(text.begin(), text.end(), place, {-1, 0}), end; part != end; ++part) {
        const std::string piece = *part;
        pattern += std::regex_match(piece, place) ? "[\\s\\S]+" : std::regex_replace(piece, special, "\\$&");
    }
    return std::regex(pattern);
}

/// The texts of one language: as they stand, and with places whose fixed part is long enough to tell them apart.
struct LanguageTexts {
    std::set<std::string, std::less<>> texts;
    std::vector<std::regex> filled;

    explicit LanguageTexts(std::string_view language) {
        static const std::regex place("\\{[0-9][^}]*\\}");
        for (const auto& [key, text] : *LanguageManager::GetLocalizedDic(language)) {
            const std::string plain = Plain(text);
            texts.insert(plain);
            if (std::regex_search(plain, place) && std::regex_replace(plain, place, "").size() >= 4) {
                filled.push_back(Filled(plain));
            }
        }
    }
    bool Holds(const std::string& text) const {
        return texts.contains(text) ||
               std::ranges::any_of(filled, [&](const std::regex& pattern) { return std::regex_match(text, pattern); });
    }
};

/// Walks every screen of the game and notes, in every language, what `Ui::TextProblems` finds there, and the texts
/// that show in another language than the one chosen. Each language is chosen as a player chooses it, and each screen
/// is opened anew in it. With TOLVANE_SHEET naming a folder, it also leaves a picture of each screen in each language
/// there.
class EveryScreenTest : public GameTest {
protected:
    /// Through the settings' button of that language, the settings then closed. What stays open as the language
    /// changes, the settings and the carousel behind them, is looked at then.
    void ChooseLanguage(std::string_view language) {
        Drive(Format("tap Settings\nwait 0.5\ntap \"Settings Panel/Language {0}\"\nwait 0.3", language));
        ASSERT_EQ(LanguageManager::GetCountryCode(), language);
        Record("Language Chosen", language);
        Drive("key Escape\nwait 0.5");
    }
    /// As the screen is now, in the language that is set.
    void Note(const std::string& screen, std::string_view language) {
        Record(screen, language);
        if (const char* folder = std::getenv("TOLVANE_SHEET")) {
            std::string name = screen;
            std::ranges::replace(name, ' ', '-');
            Drive(Format("shot {0}/{1}-{2}.png", folder, name, language));
        }
    }
    void Record(const std::string& screen, std::string_view language) {
        std::vector<std::string> found = Ui::TextProblems();
        for (const std::string& text : InAnotherLanguage(language)) found.push_back(text);
        for (const std::string& problem : found) {
            const std::string line = Format("{0} in {1}: {2}", screen, language, problem);
            if (std::ranges::find(problems, line) == problems.end()) problems.push_back(line);
        }
    }
    /// The visible texts that another language writes for a key and the chosen one does not.
    std::vector<std::string> InAnotherLanguage(std::string_view language) {
        std::vector<std::string> found;
        const LanguageTexts& own = Texts(language);
        for (const Label* label : Ui::VisibleLabels()) {
            const std::string text = Plain(label->text);
            if (text.empty() || own.Holds(text)) continue;
            for (const std::string_view other : LanguageManager::kLanguages) {
                if (other == language || !Texts(other).Holds(text)) continue;
                found.push_back(Format("\"{0}\" ({1}) is in {2}", text, label->Object().name, other));
                break;
            }
        }
        return found;
    }
    const LanguageTexts& Texts(std::string_view language) {
        auto found = texts.find(language);
        if (found == texts.end()) found = texts.emplace(std::string(language), LanguageTexts(language)).first;
        return found->second;
    }
    /// Looks at every frame of a popup as it comes in.
    void Pop(const std::string& screen, std::string_view language, const std::function<void()>& show) {
        Step();
        show();
        for (float shown = 0; shown < 0.4f; shown += Driver::kFrame) {
            Step();
            Record(screen, language);
        }
        Note(screen, language);
    }
    /// Rides on and looks every quarter of a second.
    void RideAndLook(const std::string& screen, std::string_view language, float seconds) {
        for (float ridden = 0; ridden < seconds; ridden += 0.25f) {
            Drive("ride 0.25");
            Record(screen, language);
        }
        Note(screen, language);
    }

    void TearDown() override {
        EXPECT_THAT(problems, testing::IsEmpty()) << problems.size() << " problems";
        GameTest::TearDown();
    }

    std::vector<std::string> problems;
    std::map<std::string, LanguageTexts, std::less<>> texts;
};

TEST_F(EveryScreenTest, TheMenuAndItsOverlays) {
    Launch("--scene main_runtime --language EN");
    for (int level = 2; level <= 24; ++level) Drive(Format("store Curr_Level_Is_Unlock_{0} \"0\"", level));
    Drive("until tappable Play\nwait 1.5");
    Kestrow::GameDataManager& data = Kestrow::GameDataManager::Instance();
    GalleryImage& painting = *data.GetChapterByID(0)->galleryImageList[1];
    for (const auto& piece : painting.pieceList) piece->isCollected = true;
    painting.isRewardGot = true;
    Kestrow::DataManager::SaveChapterData();  // a change of language reloads it
    data.AddJewel(20);
    const struct {
        int stage;
        const char* taps;
        const char* screen;
        int backs = 1;
    } screens[] = {
        {0, "", "Menu", 0},
        {1, "", "Second Stage", 0},
        {7, "", "Endless Stage", 0},
        {4, "", "Chapter For Sale", 0},
        {0, "tap Settings", "Settings"},
        {0, "tap Levels", "Level List"},
        {0, "tap 270 450", "Stage Card"},
        {0, "tap Gallery\nwait 0.5\ntap arctic_2/View", "Painting", 2},
        {0, "tap Gallery", "Gallery"},
        {0, "tap \"Free Coins\"", "Free Coins"},
        {0, "tap Boards", "Board Shop"},
        {0, "tap Riders", "Rider Shop"},
        {0, "tap Riders\nwait 0.5\ntap \"Rider Info\"", "Rider Info", 2},
        {0, "tap Shop", "Coin Shop"},
        {0, "tap Tasks", "Tasks"},
        {0, "tap Tasks\nwait 0.5\ntap \"Achievement Tab\"", "Achievements"},
        {0, "tap Wheel", "Wheel"},
        {0, "key Escape", "Quit"},
        {7, "tap 270 450", "Ranking"},
        {1, "tap Unlock", "Unlock"},
    };
    for (const std::string_view language : LanguageManager::kLanguages) {
        MainUIController::Instance().SetIndex(0);
        ChooseLanguage(language);
        for (const auto& [stage, taps, screen, backs] : screens) {
            SCOPED_TRACE(screen);
            MainUIController::Instance().SetIndex(stage);
            Drive(Format("wait 0.5\n{0}\nwait 0.8", taps));
            Note(screen, language);
            for (int back = 0; back < backs; ++back) Drive("key Escape\nwait 0.5");
        }
    }
}

// A new player's guides, after the first level is cleared and a board is won there, each met afresh in every language.
TEST_F(EveryScreenTest, TheGuidesOfANewPlayer) {
    Launch("--dev --language EN");
    // A box won before, ready to open and left so.
    Drive("store vosk_adbox_data0 {\"type\":0,\"startDate\":1768478000000,\"endDate\":1768478300000}");
    Drive("level 1\nuntil status == GameInProgress\nride finish\nuntil tappable \"next Button\"\nwait 1");
    Drive("tap \"Bonus Btn\"\nuntil tappable CloseButton\ntap CloseButton");
    Drive("until tappable \"Home Btn\"\ntap \"Home Btn\"");
    Drive("until tappable Settings\nwait 1");
    const struct {
        const char* guide;
        const char* taps;  // on to the next
    } guides[] = {
        {"Box Guide", "tap Boxes"},
        {"Open Box Guide", "tap \"Box Page Back\""},
        {"Board Guide", "tap Boards\nuntil tappable \"Board Shop Back\"\ntap \"Board Shop Back\""},
        {"Rider Guide", "tap Riders"},
        {"Level Up Guide", "tap \"Rider Shop Back\""},
    };
    for (const std::string_view language : LanguageManager::kLanguages) {
        ChooseLanguage(language);
        for (const char* flag : {"HaveSeenTutorialBox", "HaveSeenTutorialBoxOpen", "HasNewBoard", "HaveSeenCharacter",
                                 "HasLevelUpTutorial"}) {
            Prefs::SetInt(flag, 0);
        }
        Kestrow::GameDataManager::Instance().LoadMainScene();
        Drive("until scene LoadingScreen\nuntil scene main_runtime");
        for (const auto& [guide, taps] : guides) {
            SCOPED_TRACE(guide);
            Drive(Format("until visible \"{0}\"\nwait 0.6", guide));
            Note(guide, language);
            Drive(taps);
        }
        Drive("until tappable Settings\nwait 0.5");
    }
}

TEST_F(EveryScreenTest, TheTutorialsCards) {
    Launch("--language EN");
    Drive("until scene Tutorial-Arctic");
    for (const std::string_view language : LanguageManager::kLanguages) {
        LanguageManager::SetLanguage(language);
        Kestrow::GameDataManager::Instance().LoadTutorialScene();
        Drive("until scene LoadingScreen\nuntil scene Tutorial-Arctic\nuntil tappable \"Go Btn\"\nwait 0.5");
        Note("Tutorial Start", language);
        Drive("tap \"Go Btn\"");
        for (int card = 3; card <= 7; ++card) {
            Drive("until tappable \"OK Btn\"\nwait 0.5");
            Note(Format("Tutorial Card {0}", card), language);
            Drive("tap \"OK Btn\"");
            if (card == 3) Drive("ride 8");
        }
        Drive("until tappable \"Fever Btn\"\nwait 0.5");
        Note("Tutorial Fever", language);
        Drive("tap \"Fever Btn\"\nuntil tappable \"Finish Btn\"\nwait 0.5");
        Note("Tutorial Complete", language);
    }
}

TEST_F(EveryScreenTest, TheRideAndItsPopups) {
    Launch("--dev --language EN");
    Drive("level 4\nuntil status == GameInProgress");
    using Trick = SnowBoardPlayer::TrickType;
    for (const std::string_view language : LanguageManager::kLanguages) {
        LanguageManager::SetLanguage(language);
        Drive("key Escape\nuntil tappable \"Restart Btn\"\ntap \"Restart Btn\"\nuntil scene LoadingScreen\nwait 1");
        Note("Stage Title", language);
        Drive("until scene Japan\nuntil status == GameInProgress");
        InGameUICanvasComp& hud = InGameUICanvasComp::Instance();
        for (const int combo : {2, 3, 5, 10, 15, 30}) {
            Pop(Format("Combo {0}", combo), language, [&] { hud.UpdateCombo(combo); });
        }
        for (const Trick trick : {Trick::OPPS, Trick::GOOD, Trick::GREAT, Trick::PERFECT}) {
            Pop(Format("Landing {0}", static_cast<int>(trick)), language, [&] { hud.ShowSkillInfo(trick); });
        }
        Pop("New Colour", language, [&] { hud.ShowColorChange(kWhite); });
        Pop("Piece Found", language, [&] { hud.ObtainArtifact(); });
        Pop("Box Found", language, [&] { hud.ObtainAdBox(AdBox::AdBoxType::Min360); });
        // Its coins, combos and landings as they come, in the close view of a trick with a combo up, and after it.
        Drive("ride until hero.state == MinigameState");
        InGameUICanvasComp::Instance().UpdateCombo(30);
        RideAndLook("Trick", language, 2);
        RideAndLook("Ride", language, 4);
    }
}

TEST_F(EveryScreenTest, TheScreensThatCloseARun) {
    Launch("--dev --language EN");
    Step();  // the launch's language is set in the first frame
    Kestrow::GameDataManager& data = Kestrow::GameDataManager::Instance();
    for (const std::string_view language : LanguageManager::kLanguages) {
        LanguageManager::SetLanguage(language);
        Prefs::SetInt("HaveSeenLevelUpTutorialInGameUI", 0);  // its guide at the riders, in every language
        Drive("level 1\nuntil status == GameInProgress\nride 4\nkey Escape\nuntil tappable \"Restart Btn\"\nwait 0.5");
        Note("Pause", language);
        LevelManager::obtainedBoards = {data.GetBoardByID(20)};
        data.ObtainArtifact();
        Drive("key Escape\nuntil timeScale == 1\nride 3\nkey K\nuntil tappable \"Count Btn\"\nwait 0.5");
        Note("Revive", language);
        Drive("tap \"Count Btn\"\nuntil tappable \"Reward OK Btn\"\nwait 0.5");
        Note("Board Won", language);
        Drive("tap \"Reward OK Btn\"\nuntil tappable \"Piece Continue Btn\"\nwait 1.5");
        Note("Piece", language);
        Drive("tap \"Piece Continue Btn\"\nuntil tappable \"Over Home Btn\"\nwait 0.5");
        Note("Game Over", language);
        Drive("tap \"Score Btn\"\nuntil tappable \"Snapshot Btn\"\nwait 0.5");
        Note("Score", language);
        Drive("tap \"Snapshot Btn\"\nuntil tappable \"Share Close Btn\"\nwait 0.5");
        Note("Share", language);
        Drive("level 1\nuntil status == GameInProgress\nride finish\nuntil tappable \"next Button\"\nwait 1");
        Note("Level Clear", language);
        Drive("tap \"Bonus Btn\"\nuntil visible \"Won Board\"\nwait 1");
        Note("Draw", language);
    }
}

}  // namespace
