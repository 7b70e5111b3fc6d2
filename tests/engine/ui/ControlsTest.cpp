/*
 * Plays the interface as a user would, with scripted taps, drags, keys and wheel turns, then
 * checks which controls answered, where rectangles lie and which text problems are reported. The
 * fixture gives each test a canvas, and buttons from AddNoted append their names to clicks, so one
 * expectation covers both the order and the number of presses. The screen is 540 by 960. Scripts
 * count y from the top, whereas positions in the code count it from the bottom.
 */
#include "content/widgets/Widgets.h"
#include "engine/input/Actions.h"
#include "engine/render/Camera.h"
#include "engine/ui/TouchPad.h"
#include "engine/ui/Ui.h"
#include "engine/ui/WorldLabel.h"
#include "support/GameTest.h"

using namespace widgets;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class ControlsTest : public GameTest {
protected:
    void SetUp() override { canvas = AddCanvas(LaunchScene(), "Canvas"); }

    /// A button that notes its name when it is clicked.
    Button& AddNoted(SceneObject& parent, const std::string& name, const Spot& spot) {
        Button& button = AddButton(parent, name, spot);
        // The name is captured by value, since the handler outlives the call that passed it.
        button.onClick.Add(button, [this, name] { clicks.push_back(name); });
        return button;
    }

    Ref<SceneObject> canvas;
    std::vector<std::string> clicks;
};

TEST_F(ControlsTest, RectanglesFollowTheirAnchorsThroughResizingCopyingAndReparenting) {
    // Offsets run from the anchor to the rectangle's centre. The panel's centre is at (100, 860),
    // so it spans 0 to 200 by 760 to 960. The corner's centre lies 10 in from its lower right, at
    // (190, 770), which puts its maximum at (200, 780).
    SceneObject& panel = AddRect(*canvas, "Panel", TopLeft(100, 100, 200, 200));
    auto& corner = AddRect(panel, "Corner", BottomRight(10, 10, 20, 20)).Require<UiRect>();
    EXPECT_EQ(corner.ScreenRect().max, Vec2(200, 780));

    // Around the same centre the panel now spans 50 to 150 by 810 to 910, which moves the corner
    // to (140, 820).
    panel.Require<UiRect>().SetSizeDelta({100, 100});
    EXPECT_EQ(corner.Object().Position(), Vec3(140, 820, 0));
    // The copy keeps its anchor and offset but measures them from the canvas: 540 - 10 and 0 + 10.
    EXPECT_EQ(corner.Object().Copy(canvas).Require<UiRect>().ScreenRect().Center(), Vec2(530, 10));

    corner.Object().SetParent(canvas, Keep::World);
    // The step gives the layout a chance to run, which must not pull the rectangle back to its old
    // offset.
    Step();
    EXPECT_EQ(corner.Object().Position(), Vec3(140, 820, 0));
}

TEST_F(ControlsTest, APressReachesOnlyTheTopmostControlAndMustEndOnIt) {
    AddNoted(*canvas, "Under", Mid(0, 0, 400, 400));
    Button& over = AddNoted(*canvas, "Over", Mid(0, 0, 20, 20));
    Drive("tap 290 480");  // within a fingertip of the small one
    // Begins on the small button and ends off it, so it clicks nothing.
    Drive("drag 270 480 270 900 0.1");
    over.interactable = false;
    // A disabled button still catches the press: nothing is clicked, not even the one beneath.
    // Only with blocksInput off, in the next tap, does the press fall through to it.
    Drive("tap 270 480");
    over.Object().Add<CanvasGroup>().blocksInput = false;
    Drive("tap 270 480");
    AddDimmer(*canvas);
    Drive("tap 270 480");
    EXPECT_THAT(clicks, ElementsAre("Over", "Under"));
}

TEST_F(ControlsTest, AListTakesOverADragFromItsButtonsClipsThemAndStopsAtItsEnd) {
    // The window spans 330 to 630 and shows three of the ten rows. The content is 1000 high, so
    // the list can move by 1000 - 300 = 700.
    ScrollView& list = AddScrollList(*canvas, "List", Mid(0, 0, 300, 300), {.spacing = 0, .padding = 0});
    for (int i = 0; i < 10; ++i) AddNoted(list.content->Object(), std::to_string(i), Sized(300, 100));
    Step();
    Drive("tap 270 680");  // where the fourth lies, outside the window
    // Starts on a button, but the list claims the drag, so no click follows. It moves the list by
    // 200, and the position must keep growing after the release.
    Drive("drag 270 580 270 380 0.1");
    const float released = list.NormalizedPosition();
    Wait(0.1f);
    EXPECT_GT(list.NormalizedPosition(), released);
    // Another 500 reaches the end at 700, where the list must stop in spite of its speed. The tap
    // then falls on the bottom row, which is the last button.
    Drive("drag 270 600 270 100 0.1\nwait 2\ntap 270 600");
    EXPECT_FALSE(list.IsMoving());
    EXPECT_THAT(clicks, ElementsAre("9"));
}

TEST_F(ControlsTest, ACarouselOpensOnItsFirstPointAndComesToRestOnOne) {
    ScrollView& list = AddScrollList(*canvas, "List", Mid(0, 0, 540, 300), {.horizontal = true});
    for (int i = 0; i < 5; ++i) {
        list.focusPoints.push_back(AddRect(list.content->Object(), "Item", Sized(200, 200)).Require<UiRect>());
    }
    list.firstPoint = list.focusPoints[4];
    Step();
    EXPECT_NEAR(list.focusPoints[4]->ScreenRect().Center().x, 270, 0.01f);

    // A slow drag of 150 to the right carries little speed, so the list settles on the nearest
    // point, one before the last.
    Drive("drag 100 480 250 480 1.5\nwait 1");
    EXPECT_NEAR(list.focusPoints[3]->ScreenRect().Center().x, 270, 0.01f);
    // One notch of the wheel moves by one point, from index 3 to 2.
    Input::FeedWheel(1);
    Wait(1);
    EXPECT_EQ(list.FocusedIndex(), 2);
}

TEST_F(ControlsTest, KeysAreAFingerOnAPadUntilSomethingCoversIt) {
    auto& pad = AddRect(*canvas, "Pad").Add<TouchPad>();
    pad.horizontalAxis = "Steer";
    pad.rightKeys = {Key::Right};
    pad.keySpeed = 1;
    Input::FeedKey(Key::Right, true);
    Wait(0.5f);
    // With a speed of 1 the axis climbs to 0.5 in half a second.
    EXPECT_NEAR(Actions::Axis("Steer"), 0.5f, 0.02f);
    EXPECT_TRUE(pad.HasPointer());

    AddDimmer(*canvas);
    Step();
    // The key is still held here, so it is the covering dimmer alone that takes the pointer away
    // and returns the axis to zero.
    EXPECT_EQ(Actions::Axis("Steer"), 0);
    EXPECT_FALSE(pad.HasPointer());
}

TEST_F(ControlsTest, TheKeyboardMovesTheSelectionPressesAndTypes) {
    AddNoted(*canvas, "Top", Mid(0, 200, 200, 60)).Select();
    AddNoted(*canvas, "Off", Mid(0, 100, 200, 60)).interactable = false;
    AddNoted(*canvas, "Low", Mid(0, 0, 200, 60));
    InputField& field = AddInputField(*canvas, "Field", Mid(0, -100, 200, 60));
    field.characterLimit = 3;
    // The first Down skips the disabled button and lands on "Low", which Enter clicks. The second
    // moves on to the field, so the text fed next goes there.
    Drive("key Down\nkey Enter\nkey Down");
    Input::FeedText("a雪板b");
    Drive("wait 0.1\nkey Backspace");
    EXPECT_THAT(clicks, ElementsAre("Low"));
    // The limit counts characters, not bytes: "a雪板" is kept and "b" dropped. Backspace then
    // removes 板 whole.
    EXPECT_EQ(field.text, "a雪");
}

TEST_F(ControlsTest, TextProblemsAreFoundUnlessADimmerHidesThem) {
    AddLabel(*canvas, "Tight", Mid(0, 200, 90, 30), {.text = "Much too long to read"});
    AddLabel(*canvas, "First", Mid(0, 0, 200, 30), {.text = "First"});
    AddLabel(*canvas, "Second", Mid(10, 5, 200, 30), {.text = "Second"});
    EXPECT_THAT(Ui::TextProblems(), ElementsAre(HasSubstr("Tight"), HasSubstr("runs into Canvas/First")));
    AddDimmer(*canvas);
    EXPECT_THAT(Ui::TextProblems(), ElementsAre());
}

// A pointer that lies over a text hides it, though it catches presses as a panel does; a text on it or above it, or
// beside its turned outline, it does not.
TEST_F(ControlsTest, TextProblemsFindTheTextsThatAPointerHides) {
    AddLabel(*canvas, "Price", Mid(0, 0, 200, 30), {.text = "15,000"});
    AddLabel(*canvas, "Clear", Mid(-150, -110, 60, 20), {.text = "Clear", .size = 14});
    Image& bubble = AddPanel(*canvas, "Bubble", Mid(60, 0, 200, 60), {.blocks = true});
    bubble.hidesNothing = true;
    AddLabel(bubble.Object(), "Hint", Whole(), {.text = "Tap here"});
    // Upright, the finger would span -210 to -90 in height and cover the label at -120 to -100.
    // Turned by 90 degrees it spans only -160 to -140, so a check by its unturned rectangle would
    // report a false problem.
    Image& finger = AddPanel(*canvas, "Finger", Mid(-150, -150, 20, 120), {.color = kInk});
    finger.hidesNothing = true;
    finger.Object().SetLocalEuler({0, 0, 90});  // upright, it would lie over the clear text
    AddLabel(*canvas, "Above", Mid(60, 5, 100, 20), {.text = "Above", .size = 14});
    EXPECT_THAT(Ui::TextProblems(), UnorderedElementsAre(HasSubstr("Price \"15,000\" is hidden by Canvas/Bubble"),
                                                         HasSubstr("Hint \"Tap here\" runs into Canvas/Price"),
                                                         HasSubstr("Above \"Above\" runs into Canvas/Bubble/Hint")));
}

TEST_F(ControlsTest, TextProblemsLookAtTheTextAsItIsDrawnOverTheViewAndTheScreen) {
    // Tilted together, their boxes overlap but their letters do not.
    SceneObject& tilted = AddRect(*canvas, "Tilted", Mid(0, 300, 220, 130));
    tilted.SetLocalEuler({0, 0, 8});
    AddLabel(tilted, "Count", Top(0, 0, 200, 84), {.text = "30", .size = 70});
    AddLabel(tilted, "Rank", Bottom(0, 0, 210, 38), {.text = "INCREDIBLE!", .size = 30});
    // Its centre is at 270 + 240 = 510, so its box reaches 610 on a screen 540 wide.
    AddLabel(*canvas, "Edge", Mid(240, -100, 200, 30), {.text = "Past the edge"});
    // Two characters of 20 fit in 44, but the full stop may not start a line and draws 碎 down with
    // it. That leaves three lines of one character each, and each is reported.
    AddLabel(*canvas, "Narrow", Mid(0, -200, 44, 120), {.text = "撞碎。好", .size = 20, .wrap = true});
    AddLabel(*canvas, "Under", Mid(0, 0, 200, 40), {.text = "Under"});

    Scene::Active().Add("Eye", {.position = {0, 0, -10}}).Add<Camera>();
    // Adds a label that lives in the world and is drawn on top. An empty keepWithin leaves it
    // where the camera puts it, while a filled one holds it inside that rectangle.
    const auto addOverTheView = [](std::string name, Vec3 at, Rect keepWithin) {
        auto& label = Scene::Active().Add(std::move(name), {.position = at}).Add<WorldLabel>();
        label.text = "+ 100";
        label.fontSize = 30;
        label.onTop = true;
        label.keepWithin = keepWithin;
    };
    addOverTheView("Loose", {3, -2, 0}, {});
    // As far to the right as "Loose", but held 12 units inside the screen, so it must not appear
    // among the problems. Nor may the tilted pair, since the list has to match in full.
    addOverTheView("Kept", {3, 2, 0}, Grown({{0, 0}, kScreenSize}, -12));
    addOverTheView("Middle", kZero, {});
    EXPECT_THAT(Ui::TextProblems(),
                UnorderedElementsAre(HasSubstr("Loose \"+ 100\" runs past the right edge of the screen"),
                                     HasSubstr("Edge \"Past the edge\" runs past the right edge of the screen"),
                                     HasSubstr("\"撞碎。好\" leaves \"撞\" alone on a line"),
                                     HasSubstr("\"撞碎。好\" leaves \"碎。\" alone on a line"),
                                     HasSubstr("\"撞碎。好\" leaves \"好\" alone on a line"),
                                     HasSubstr("Under \"Under\" runs into Middle")));
}
