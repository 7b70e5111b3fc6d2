#include <cstdlib>

#include "engine/base/Format.h"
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

/// Walks every screen of the game and notes, in every language, what `Ui::TextProblems` finds there. With
/// TOLVANE_SHEET naming a folder, it also leaves a picture of each screen in each language there.
class EveryScreenTest : public GameTest {
protected:
    /// Every language in turn, then English again.
    void Check(const std::string& screen) {
        for (const std::string_view language : LanguageManager::kLanguages) {
            LanguageManager::SetLanguage(language);
            Step();
            Step();
            Note(screen, language);
        }
        LanguageManager::SetLanguage("EN");
        Step();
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
        for (const std::string& problem : Ui::TextProblems()) {
            const std::string line = Format("{0} in {1}: {2}", screen, language, problem);
            if (std::ranges::find(problems, line) == problems.end()) problems.push_back(line);
        }
    }
    /// In every language, looks at every frame of a popup as it comes in.
    void Pop(const std::string& screen, const std::function<void()>& show) {
        for (const std::string_view language : LanguageManager::kLanguages) {
            LanguageManager::SetLanguage(language);
            Step();
            show();
            for (float shown = 0; shown < 0.4f; shown += Driver::kFrame) {
                Step();
                Record(screen, language);
            }
            Note(screen, language);
        }
        LanguageManager::SetLanguage("EN");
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
    for (const auto& [stage, taps, screen, backs] : screens) {
        SCOPED_TRACE(screen);
        MainUIController::Instance().SetIndex(stage);
        Drive(Format("wait 0.5\n{0}\nwait 0.8", taps));
        Check(screen);
        for (int back = 0; back < backs; ++back) Drive("key Escape\nwait 0.5");
    }
}

TEST_F(EveryScreenTest, TheTutorialsCards) {
    Launch("--language EN");
    Drive("until scene Tutorial-Arctic\nuntil tappable \"Go Btn\"\nwait 0.5");
    Check("Tutorial Start");
    Drive("tap \"Go Btn\"");
    for (int card = 3; card <= 7; ++card) {
        Drive("until tappable \"OK Btn\"\nwait 0.5");
        Check(Format("Tutorial Card {0}", card));
        Drive("tap \"OK Btn\"");
        if (card == 3) Drive("ride 8");
    }
    Drive("until tappable \"Fever Btn\"\nwait 0.5");
    Check("Tutorial Fever");
    Drive("tap \"Fever Btn\"\nuntil tappable \"Finish Btn\"\nwait 0.5");
    Check("Tutorial Complete");
}

TEST_F(EveryScreenTest, TheRideAndItsPopups) {
    Launch("--dev --language EN");
    Drive("level 4\nuntil status == GameInProgress\nkey Escape\nuntil tappable \"Restart Btn\"\ntap \"Restart Btn\"");
    Drive("until scene LoadingScreen\nwait 1");
    Check("Stage Title");
    Drive("until scene Japan\nuntil status == GameInProgress");
    InGameUICanvasComp& hud = InGameUICanvasComp::Instance();
    for (const int combo : {2, 3, 5, 10, 15, 30}) Pop(Format("Combo {0}", combo), [&] { hud.UpdateCombo(combo); });
    using Trick = SnowBoardPlayer::TrickType;
    for (const Trick trick : {Trick::OPPS, Trick::GOOD, Trick::GREAT, Trick::PERFECT}) {
        Pop(Format("Landing {0}", static_cast<int>(trick)), [&] { hud.ShowSkillInfo(trick); });
    }
    Pop("New Colour", [&] { hud.ShowColorChange(kWhite); });
    Pop("Piece Found", [&] { hud.ObtainArtifact(); });
    Pop("Box Found", [&] { hud.ObtainAdBox(AdBox::AdBoxType::Min360); });
    // Its coins, combos and landings as they come, in the close view of a trick with a combo up, and after it.
    for (const std::string_view language : LanguageManager::kLanguages) {
        LanguageManager::SetLanguage(language);
        Drive("level 4\nuntil status == GameInProgress\nride until hero.state == MinigameState");
        InGameUICanvasComp::Instance().UpdateCombo(30);
        RideAndLook("Trick", language, 2);
        RideAndLook("Ride", language, 4);
    }
}

TEST_F(EveryScreenTest, TheScreensThatCloseARun) {
    Launch("--dev --language EN");
    Drive("level 1\nuntil status == GameInProgress\nride 4\nkey Escape\nuntil tappable \"Restart Btn\"\nwait 0.5");
    Check("Pause");
    LevelManager::obtainedBoards = {Kestrow::GameDataManager::Instance().GetBoardByID(20)};
    Kestrow::GameDataManager::Instance().ObtainArtifact();
    Drive("key Escape\nuntil timeScale == 1\nride 3\nkey K\nuntil tappable \"Count Btn\"\nwait 0.5");
    Check("Revive");
    Drive("tap \"Count Btn\"\nuntil tappable \"Reward OK Btn\"\nwait 0.5");
    Check("Board Won");
    Drive("tap \"Reward OK Btn\"\nuntil tappable \"Piece Continue Btn\"\nwait 1.5");
    Check("Piece");
    Drive("tap \"Piece Continue Btn\"\nuntil tappable \"Over Home Btn\"\nwait 0.5");
    Check("Game Over");
    Drive("tap \"Score Btn\"\nuntil tappable \"Snapshot Btn\"\nwait 0.5");
    Check("Score");
    Drive("tap \"Snapshot Btn\"\nuntil tappable \"Share Close Btn\"\nwait 0.5");
    Check("Share");
    Drive("level 1\nuntil status == GameInProgress\nride finish\nuntil tappable \"next Button\"\nwait 1");
    Check("Level Clear");
    Drive("tap \"Bonus Btn\"\nuntil visible \"Won Board\"\nwait 1");
    Check("Draw");
}

}  // namespace
