/*
 * Plays the main menu with simulated drags, taps and keys, and checks the stage carousel, chapter
 * purchase, gallery reward, overlays and ranking. SetUp waits until Play can be tapped, so a test
 * body starts with the menu ready. The browsing tests end in ExpectOnStage, which holds the
 * carousel to one settled stage, while others jump to a stage with SetIndex and then run Driver
 * scripts. Script lines run in order, and their waits give slides and overlays time to finish
 * before the next press.
 */
#include "engine/base/Format.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/GalleryImage.h"
#include "game/data/records/GalleryImagePiece.h"
#include "game/data/records/UserData.h"
#include "game/data/store/DataManager.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MainUITransition.h"
#include "game/ui/menu/carousel/UIDotIndicator.h"
#include "game/ui/menu/ranking/InfiniteRankOverlay.h"
#include "game/ui/menu/ranking/RankListItem.h"
#include "game/ui/menu/stages/StageObject.h"
#include "support/GameTest.h"

using Kestrow::GameDataManager;
using testing::ElementsAre;
using testing::IsEmpty;

class MenuTest : public GameTest {
protected:
    /// With every level unlocked.
    void SetUp() override {
        Launch("--scene main_runtime --language EN");
        for (int level = 2; level <= 24; ++level) Drive(Format("store Curr_Level_Is_Unlock_{0} \"0\"", level));
        Drive("until tappable Play\nwait 1.5");
    }

    static GameDataManager& Data() { return GameDataManager::Instance(); }
    static MainUIController& Menu() { return MainUIController::Instance(); }
    static void Complete(GalleryImage& painting) {
        for (const auto& piece : painting.pieceList) piece->isCollected = true;
    }

    /// The stages whose models show.
    static std::vector<int> ShownModels() {
        std::vector<int> shown;
        for (int i = 0; i < std::ssize(Menu().StageObjects); ++i) {
            if (Menu().StageObjects[i]->Running()) shown.push_back(i);
        }
        return shown;
    }
    // Checks that the carousel has come to rest and that its model, dot, saved selection, title
    // and button agree on one stage. Call it only after a wait long enough for the slide to end,
    // because a neighbour's model still showing or a model off the origin fails it.
    void ExpectOnStage(int index) {
        EXPECT_THAT(ShownModels(), ElementsAre(index));
        EXPECT_LT(Length(Menu().StageObjects[index]->Object().Position()), 0.001f);
        EXPECT_EQ(Menu().DotIndicator->currIdx, index);
        EXPECT_EQ(Data().userData()->selectedLevelIndex, index);
        // Stage indices start at 0 and slot names at 1, so index 8 is looked up as Slot 9.
        EXPECT_TRUE(Driver::FindVisible(Format("Titles/Slot {0}", index + 1)));
        // Stages of one chapter lie eight apart, as Cairo's 12 and 20 do. Before a purchase, 0, 8
        // and 16 offer Play and the rest offer Unlock.
        EXPECT_TRUE(Driver::TapPoint(Format("Slot {0}/{1}", index + 1, index % 8 == 0 ? "Play" : "Unlock")));
    }
};

TEST_F(MenuTest, SwipesBrowseEveryStageAndStopAtTheLast) {
    for (int stage = 1; stage <= 24; ++stage) {
        Drive("drag 400 450 300 450 0.1\nwait 0.7");
        // The swipes start from stage 0, so the 23rd reaches the last index, 23, and the 24th must
        // leave the carousel there.
        ExpectOnStage(std::min(stage, 23));
        EXPECT_THAT(Ui::TextProblems(), IsEmpty());
    }
}

TEST_F(MenuTest, AnyMixOfMovesComesToRestOnOneStage) {
    // The fixed seed repeats the same moves on each run, so a failing round can be replayed.
    RandomStream random(7);
    for (int round = 0; round < 25; ++round) {
        for (int move = 0; move < 3; ++move) {
            const float from = random.Range(130, 410);
            switch (random.Int(0, 4)) {
                case 0: driver->Tap("Next Stage"); break;
                case 1: driver->Tap("Previous Stage"); break;
                default:
                    // Sign turns a range of -2 to 1 into about two leftward drags for each
                    // rightward one, which carries the walk forward through the stages. Lengths
                    // run from a nudge of 12 to a pull of 400.
                    driver->Drag({from, 300}, {from + Sign(random.Range(-2, 1)) * random.Range(12, 400), 300}, 0.1f);
            }
            // At most 0.3 seconds, less than the 0.7 a swipe gets to settle in the test above, so
            // moves often interrupt a slide that is still running.
            Wait(random.Range(0, 0.3f));
        }
        Wait(1);
        // Where the mix ends is not predicted. Whatever stage the controller reports, the rest of
        // the menu has to match it.
        ExpectOnStage(Menu().currentStageIdx);
    }
}

TEST_F(MenuTest, BuyingAChapterOpensEachOfItsStagesForItself) {
    Data().AddJewel(20);
    Menu().SetIndex(12);  // Cairo's second, for exactly 20 jewels
    Drive("tap Unlock\nwait 0.4\ntap \"Popup Top Button\"\nwait 0.4\nexpect jewels == 0");
    Drive("tap Settings\nwait 2.5\nexpect buttons contains \"Log Out\"\nkey Escape");

    // The purchase was made from stage 12. Stage 20 belongs to the same chapter, so Play must work
    // there with no jewels left, and it starts level 20 + 1 = 21.
    Menu().SetIndex(20);
    Drive("wait 0.4\ntap Play");
    EXPECT_EQ(Data().GetCurrLevel(), 21);
    EXPECT_EQ(Data().userData()->GetSelectedChapter()->chapterName, "CAIRO");
}

TEST_F(MenuTest, APaintingPaysOnceAndCanBeLookedAtAfterwards) {
    Complete(*Data().GetChapterByID(0)->galleryImageList[0]);
    // The badge has to show while the reward waits and go once it is claimed. The painting is
    // opened again after the claim, and the total must still be 15000; a second payment of 5000
    // would make it 20000.
    Drive(R"(wait 0.1
        until visible "Gallery Badge"
        tap Gallery
        wait 0.4
        expect texts contains "<sprite=5>5000"
        expect texts contains "<sprite=6>5"
        tap arctic_1/Claim
        wait 0.4
        expect texts contains 1893
        key Escape
        wait 1.5
        expect buttons lacks Claim
        tap arctic_1/View
        wait 0.4
        tap "Painting OK"
        key Escape
        until tappable Play
        until hidden "Gallery Badge"
        expect coins == 15000
        until texts contains "15,000")");
}

TEST_F(MenuTest, EveryOverlayFitsInEveryLanguageAndTheBackButtonLeavesIt) {
    Complete(*Data().GetChapterByID(0)->galleryImageList[1]);
    // With its reward already taken, the painting offers View, which the script below taps,
    // instead of Claim.
    Data().GetChapterByID(0)->galleryImageList[1]->isRewardGot = true;
    Kestrow::DataManager::SaveChapterData();  // a change of language reloads it
    Data().AddJewel(20);
    const struct {
        int stage;
        const char* taps;
        const char* shown;
        const char* behind = "";  // what the back button leaves up, and is pressed again for
    } overlays[] = {
        {0, "tap Settings", "Settings Panel"},
        {0, "tap Levels", "Level List"},
        {0, "tap 270 450", "Stage Card"},
        {0, "tap Gallery", "Gallery Page"},
        {0, "tap Gallery\nwait 0.5\ntap arctic_2/View", "Painting Popup", "Gallery Page"},
        {0, "tap \"Free Coins\"", "Free Coins Panel"},
        {0, "tap Boards", "Board Shop"},
        {0, "tap Riders", "Rider Shop"},
        {0, "tap Shop", "Coin Shop"},
        {0, "tap Tasks", "Task Page"},
        {0, "tap Wheel", "Wheel Page"},
        {0, "key Escape", "Alert"},
        {1, "key Escape", "Alert"},  // a stage not bought yet is no overlay
        {7, "tap 270 450", "Ranking"},
        {1, "tap Unlock", "Popup"},
        {4, "tap Unlock", "Popup"},
    };
    // The game starts in EN, so with EN last each pass really changes the language, and the quit
    // question after the loop can be looked for in English.
    for (const char* language : {"KR", "JP", "CN", "TW", "EN"}) {
        Drive(Format("tap Settings\nwait 0.3\ntap \"Language {0}\"\nkey Escape\nwait 0.3", language));
        for (const auto& [stage, taps, shown, behind] : overlays) {
            SCOPED_TRACE(Format("{0} in {1}", shown, language));
            Menu().SetIndex(stage);
            Wait(0.3f);
            // Looks at the bare carousel first, so that a text problem there is not put down to
            // the overlay opened next.
            EXPECT_THAT(Ui::TextProblems(), IsEmpty());
            Drive(Format("{0}\nwait 0.5", taps));
            ASSERT_TRUE(Driver::FindVisible(shown));
            EXPECT_THAT(Ui::TextProblems(), IsEmpty());
            Drive("key Escape\nwait 0.5");
            // An overlay left open would take the taps meant for the next entry, so the test stops
            // here instead of going on.
            ASSERT_FALSE(Driver::FindVisible(shown));
            if (*behind == '\0') continue;
            ASSERT_TRUE(Driver::FindVisible(behind));
            Drive("key Escape\nwait 0.5");
            ASSERT_FALSE(Driver::FindVisible(behind));
        }
    }
    // Nothing that has closed is left on the back stack.
    Menu().SetIndex(0);
    // A single press must bring up the quit question; an entry left on the stack would use up that
    // press.
    Drive("key Escape\nwait 0.3\nexpect texts contains \"Do you really want to quit the game?\"");
}

TEST_F(MenuTest, TheStageCardAndTheRankingLeaveNothingBesideTheIslandShowingAtTheirSides) {
    for (const int stage : {0, 7}) {
        Menu().SetIndex(stage);
        Wait(0.5f);
        // Gives each part's horizontal centre as a share of the screen width, where 0 and 1 are
        // the edges and 0.5 the middle. More than 0.6 from the middle means below -0.1 or above
        // 1.1, which puts a part with a half-width under 0.1 wholly off the screen.
        const auto across = [&] {
            std::vector<float> shares;
            for (const Ref<SceneObject>& part : Menu().StageObjects[stage]->besideIsland) {
                shares.push_back(Camera::Main()->WorldToScreen(part->Position()).x / kScreenSize.x);
            }
            return shares;
        };
        // Taken before the card opens, so the check after Escape can tell that each part came back
        // to its own place.
        const std::vector<float> home = across();
        Drive("tap 270 450\nwait 0.5");
        // Each is narrower than a fifth of the screen.
        for (const float share : across()) EXPECT_GT(std::abs(share - 0.5f), 0.6f) << stage;
        Drive("key Escape\nwait 0.5");
        EXPECT_THAT(across(), testing::Pointwise(testing::FloatNear(0.001f), home)) << stage;
    }
}

TEST_F(MenuTest, TheRankingListsNobodyTwiceAndHighlightsOnlyThePlayer) {
    // The overlay is inactive until it is shown, so the search has to include inactive objects.
    auto& ranking = *Scene::Active().FindFirst<InfiniteRankOverlay>(Inactive::Include);
    const auto rows = [&] {
        std::vector<std::string> lines;
        for (const RankListItem* row : ranking.RankListItems) {
            lines.push_back(row->RankText->text + row->IDText->text + (row->HighlightImage->Enabled() ? "*" : ""));
        }
        return lines;
    };
    ranking.ShowRanking(R"({"scoreExist": true, "userID": "me12345", "data": {
        "first": [{"rank": 1, "userName": "A"}, {"rank": 2, "userName": "B"}, {"rank": 3, "userName": "C"}],
        "data": [{"rank": 3, "userName": "C"}, {"rank": 4, "score": 1200, "userId": "me12345"}]}})");
    // C comes in both lists but gets one row. The player has no userName, so the row reads Guest
    // and the first four characters of the ID, and its star marks the highlight. Rows without an
    // entry read as dashes.
    EXPECT_THAT(rows(), ElementsAre("1A", "2B", "3C", "4Guestme12*", "--", "--"));
    EXPECT_EQ(ranking.MyScoreText->text, "1,200");

    ranking.ShowRanking(R"({"userID": "me12345", "weekCount": 9, "data": {
        "top3And100": {"first": [{"rank": 1, "userName": "A"}], "data": [{"rank": 100, "userName": "H"}]},
        "thousand": {"data": [{"rank": 1000, "userName": "T"}]}}})");
    // The first three rows are kept for the top ranks even when only one is given, so rank 100
    // starts at the fourth. This reply has no entry for the player, so the earlier highlight and
    // score must both be gone.
    EXPECT_THAT(rows(), ElementsAre("1A", "--", "--", "100H", "1,000T", "--"));
    EXPECT_EQ(ranking.MyScoreText->text, "-");
    // The reply gives no time left. The text is read in 70 successive frames because a countdown
    // running on past zero would change it in a later one.
    for (int frame = 0; frame < 70; ++frame, Step()) ASSERT_EQ(ranking.TimeText->text, "WEEK 9 ( 00:00:00 )");
}
