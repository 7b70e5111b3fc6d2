#include "engine/base/Format.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "game/core/language/LanguageManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/ChapterLevel.h"
#include "game/ui/tutorial/TutorialPanelConnector.h"
#include "support/GameTest.h"

namespace {

using Kestrow::GameDataManager;

constexpr float kTouching = 2;  // units by which a guide may meet what lies beside it

/// The one-time guides, each met as a new player meets it.
class GuidesTest : public GameTest {
protected:
    static Rect ScreenRectOf(const std::string& name) {
        const SceneObject* object = Driver::FindVisible(name);
        if (!object) throw std::runtime_error(name + " is not shown");
        return object->Require<UiRect>().ScreenRect();
    }

    /// The controls that a part of the guide lies over, but for the target and what lies under the whole part.
    static std::vector<std::string> ControlsUnder(const SceneObject& guide, const Rect part, const Control& target) {
        std::vector<std::string> under;
        for (const Control* control : Scene::Active().FindAll<Control>()) {
            if (control == &target || !InputRouter::Accepts(*control) || !Ui::IsVisible(control->Object())) continue;
            if (control->Object().GetInParent<TutorialPanelConnector>() == guide.Get<TutorialPanelConnector>())
                continue;
            const Rect rect = control->Frame().ScreenRect();
            if (IsEmpty(Overlap(Grown(rect, -kTouching), part)) || (rect.Contains(part.min) && rect.Contains(part.max)))
                continue;
            under.push_back(control->Object().Path());
        }
        return under;
    }

    /// The plain panels that a part of the guide lies across the edge of, lip included, and with `own`, those of
    /// that colour that it lies on at all, where it would not stand out: a guide lies in clear space, or wholly on a
    /// panel of another colour. The target and the guide's own are left out.
    static std::vector<std::string> PanelsCrossed(const SceneObject& guide, const Rect part, const Control& target,
                                                  std::optional<Color> own = std::nullopt) {
        const auto within = [](const SceneObject* object, const SceneObject& root) {
            for (; object; object = object->Parent()) {
                if (object == &root) return true;
            }
            return false;
        };
        std::vector<std::string> crossed;
        for (const Image* panel : Scene::Active().FindAll<Image>()) {
            if (panel->sprite || panel->color.a < 0.5f || !Ui::IsVisible(panel->Object())) continue;
            if (within(&panel->Object(), guide) || within(&panel->Object(), target.Object())) continue;
            Rect rect = panel->Frame().ScreenRect();
            rect.min.y -= panel->lip;
            if (IsEmpty(Overlap(Grown(rect, -kTouching), part))) continue;
            const Color c = panel->color;
            if (own && std::max({std::abs(c.r - own->r), std::abs(c.g - own->g), std::abs(c.b - own->b)}) < 0.1f) {
                crossed.push_back(panel->Object().Path() + ", of its colour");
            } else if (!rect.Contains(part.min) || !rect.Contains(part.max)) {
                crossed.push_back(panel->Object().Path());
            }
        }
        return crossed;
    }

    /// The guide shows, its flag is spent, and its finger taps beside the target without hiding it. Neither the finger
    /// nor the bubble lies over another control, across a panel's edge or past the screen's edge, the bubble stands
    /// out from what it lies on, and the hint fits, in every language.
    void ExpectGuide(const std::string& guide, const std::string& target, const char* flag) {
        Drive(Format("until visible \"{0}\"\nwait 0.4", guide));
        EXPECT_EQ(Prefs::GetInt(flag), 1) << guide;
        const Rect pointed = ScreenRectOf(target);
        const SceneObject& shown = *Driver::FindVisible(guide);
        const Control& aimed = *Driver::FindVisible(target)->Get<Control>();
        const Rect bubble = ScreenRectOf(guide + "/Bubble");
        EXPECT_TRUE(Grown(Rect{{0, 0}, kScreenSize}, kTouching).Contains(bubble.min) &&
                    Grown(Rect{{0, 0}, kScreenSize}, kTouching).Contains(bubble.max))
            << guide << "'s bubble runs off the screen";
        EXPECT_THAT(ControlsUnder(shown, bubble, aimed), testing::IsEmpty()) << guide << "'s bubble";
        const Color bubbleColor = Driver::FindVisible(guide + "/Bubble")->Require<Image>().color;
        EXPECT_THAT(PanelsCrossed(shown, bubble, aimed, bubbleColor), testing::IsEmpty()) << guide << "'s bubble";
        float nearest = 1e9f, farthest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            const Rect finger = ScreenRectOf(guide + "/Finger");
            EXPECT_THAT(ControlsUnder(shown, finger, aimed), testing::IsEmpty()) << guide << "'s finger";
            EXPECT_THAT(PanelsCrossed(shown, finger, aimed), testing::IsEmpty()) << guide << "'s finger";
            const Rect overlap = Overlap(finger, pointed);
            const float covered = IsEmpty(overlap) ? 0 : overlap.Size().x * overlap.Size().y;
            // The picture's corners may pass the edge, the hand not.
            EXPECT_FALSE(pointed.Contains(finger.Center())) << guide << " covers " << target;
            EXPECT_LT(covered, 0.25f * pointed.Size().x * pointed.Size().y) << guide << " covers " << target;
            const Vec2 gap = glm::max(glm::max(pointed.min - finger.max, finger.min - pointed.max), Vec2(0));
            nearest = std::min(nearest, glm::length(gap));
            farthest = std::max(farthest, glm::length(gap));
            Step();
        }
        EXPECT_LT(nearest, 2) << guide << " points away from " << target;
        EXPECT_GT(farthest - nearest, 2) << "the finger of " << guide << " stands still";
        EXPECT_TRUE(Driver::TapPoint(target)) << guide << " blocks " << target;
        const Label& hint = Driver::FindVisible(guide + "/Hint")->Require<Label>();
        const std::string english = hint.text;
        for (const std::string_view language : LanguageManager::kLanguages) {
            LanguageManager::SetLanguage(language);
            Step();
            EXPECT_TRUE(language == LanguageManager::kEnglish || hint.text != english) << guide << " in " << language;
            EXPECT_THAT(Ui::TextProblems(), testing::IsEmpty()) << guide << " in " << language;
            EXPECT_THAT(PanelsCrossed(shown, ScreenRectOf(guide + "/Bubble"), aimed, bubbleColor), testing::IsEmpty())
                << guide << "'s bubble in " << language;
            EXPECT_THAT(PanelsCrossed(shown, ScreenRectOf(guide + "/Finger"), aimed), testing::IsEmpty())
                << guide << "'s finger in " << language;
        }
        LanguageManager::SetLanguage("EN");
        Step();
    }

    void ExpectNoGuide(const std::string& guide) {
        Drive("wait 1.5");
        EXPECT_FALSE(Driver::FindVisible(guide)) << guide;
    }
};

struct MenuGuide {
    const char* prefs;  // before the first frame
    const char* guide;
    const char* target;
    const char* flag;
    // On the screen that the target opens, if any
    const char* nextGuide = nullptr;
    const char* nextTarget = nullptr;
    const char* nextFlag = nullptr;
};

class MenuGuidesTest : public GuidesTest, public testing::WithParamInterface<MenuGuide> {};

// One at a time, from a fresh save. A press on what a guide points at also does what that button does.
TEST_P(MenuGuidesTest, PointsOnceAtItsButton) {
    const MenuGuide& test = GetParam();
    Launch("--scene main_runtime --language EN");
    Drive(test.prefs);
    ExpectGuide(test.guide, test.target, test.flag);
    EXPECT_EQ(Prefs::GetInt("HaveSeenCharacter"), std::string(test.flag) == "HaveSeenCharacter") << "two at once";
    driver->Tap(test.target);
    if (!test.nextGuide) return Drive("until scene Arctic");
    ExpectGuide(test.nextGuide, test.nextTarget, test.nextFlag);
    Drive("key Escape\nuntil tappable Settings");
    ExpectNoGuide(test.guide);
}

INSTANTIATE_TEST_SUITE_P(
    Guides, MenuGuidesTest,
    testing::Values(MenuGuide{"", "Start Guide", "Play", "HaveSeenFirstStartTutorial"},
                    MenuGuide{"store HaveSeenFirstStartTutorial 1", "Rider Guide", "Riders", "HaveSeenCharacter",
                              "Level Up Guide", "Level Up", "HasLevelUpTutorial"},
                    MenuGuide{
                        "store vosk_adbox_data0 {\"type\":0,\"startDate\":1768478000000,\"endDate\":1768478300000}",
                        "Box Guide", "Boxes", "HaveSeenTutorialBox", "Open Box Guide", "Open Box",
                        "HaveSeenTutorialBoxOpen"}),
    [](const testing::TestParamInfo<MenuGuide>& info) {
        std::string name = info.param.guide;
        std::erase(name, ' ');
        return name;
    });

// Won in a run, it is equipped and pointed at on the way back to the carousel.
TEST_F(GuidesTest, ANewBoardIsEquippedAndPointedAt) {
    Launch("--scene main_runtime --language EN");
    Drive("store HaveSeenFirstStartTutorial 1\nstore vosk_coin 0\nuntil tappable Gallery\nwait 1");
    ExpectNoGuide("Rider Guide");
    GameDataManager& data = GameDataManager::Instance();
    data.boardArray()[2]->isBuy = true;
    data.GetChapterLevel(0)->isPass = true;
    Drive("tap Gallery\nuntil tappable \"Gallery Page Back\"\nwait 1");
    EXPECT_EQ(Prefs::GetInt("HasNewBoard"), 0);
    Drive("tap \"Gallery Page Back\"");
    ExpectGuide("Board Guide", "Boards", "HasNewBoard");
    Drive("expect prefs.vosk_player_data.selectedBoardIndex == 2\ntap Boards\nuntil tappable \"Board Shop Back\"");
    EXPECT_FALSE(Driver::FindVisible("Board Guide"));
}

// As a new player meets them after the first level and the board that its clear drew, on the next, locked, chapter:
// the new board, then the riders, then the rider's level-up.
TEST_F(GuidesTest, ANewPlayerIsPointedAtTheBoardThenTheRidersThenTheLevelUp) {
    Launch("--scene main_runtime --language EN");
    Drive(
        "level 1\nride finish\nuntil tappable \"Bonus Btn\"\ntap \"Bonus Btn\"\nuntil visible \"Won Board\"\n"
        "tap Lottery/CloseButton\nuntil tappable \"Home Btn\"\ntap \"Home Btn\"\nuntil scene main_runtime\n"
        "until tappable Unlock");
    ExpectGuide("Board Guide", "Boards", "HasNewBoard");
    Drive("tap Boards\nuntil tappable \"Board Shop Back\"\ntap \"Board Shop Back\"");
    ExpectGuide("Rider Guide", "Riders", "HaveSeenCharacter");
    Drive("tap Riders\nuntil tappable \"Rider Shop Back\"");
    ExpectGuide("Level Up Guide", "Level Up", "HasLevelUpTutorial");
}

// A guide that waits under a popup shows when a key closes the popup, though the key came in the frame in which it
// appeared.
TEST_F(GuidesTest, TheKeyThatFreesItsButtonLeavesAGuideShowing) {
    Launch("--scene main_runtime --language EN");
    Drive(
        "store HaveSeenFirstStartTutorial 1\nstore HaveSeenCharacter 1\nuntil tappable Riders\ntap Riders\n"
        "until tappable \"Rider Info\"\ntap \"Rider Info\"\nwait 1.5");
    EXPECT_EQ(Prefs::GetInt("HasLevelUpTutorial"), 0) << "spent under the popup";
    Drive("key Escape\nwait 0.5");
    EXPECT_TRUE(Driver::FindVisible("Level Up Guide")) << "spent unseen";
    EXPECT_EQ(Prefs::GetInt("HasLevelUpTutorial"), 1);
    Drive("key Space\nwait 0.1");
    EXPECT_FALSE(Driver::FindVisible("Level Up Guide")) << "a later key leaves it";
}

// After a death, with a level-up affordable, the rider button is pointed at once it shows. A guide that waits for a
// button out of sight spends nothing, and gives way to the guide of the screen that the player opens.
TEST_F(GuidesTest, TheGameOverScreenPointsAtTheRidersAndTheShopAtTheLevelUp) {
    Launch("--dev --language EN");
    Drive("level 1\nride 3\nvideo none\nkey K\nuntil visible \"Game Over Screen\"\nwait 1");
    EXPECT_EQ(Prefs::GetInt("HaveSeenLevelUpTutorialInGameUI"), 0) << "spent before its button showed";
    ExpectGuide("Game Over Screen/Rider Guide", "Riders Btn", "HaveSeenLevelUpTutorialInGameUI");
    driver->Tap("Riders Btn");
    Drive("until tappable \"Rider Shop Back\"");
    ExpectGuide("Level Up Guide", "Level Up", "HasLevelUpTutorial");
    EXPECT_EQ(Prefs::GetInt("HaveSeenFirstStartTutorial"), 0);
    Drive("tap \"Rider Shop Back\"");
    ExpectGuide("Start Guide", "Play", "HaveSeenFirstStartTutorial");
}

}  // namespace
