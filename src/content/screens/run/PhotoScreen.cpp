/*
 * Builds the hidden photo screen: a frame of four corner marks, a title, a guide with a moving
 * hand, and the buttons for the camera and the way back. It has no dialog or card, so what lies
 * behind stays in view.
 */
#include "content/screens/run/RunScreens.h"
#include "content/widgets/Widgets.h"

using namespace widgets;

namespace {

void AddViewfinder(SceneObject& screen) {
    constexpr float kArm = 52, kThickness = 6;
    SceneObject& finder = AddRect(screen, "Viewfinder", Inset(36, 110, 36, 170));
    // Each corner gets a flat and an upright bar, 52 by 6 and 6 by 52. The corner serves as both
    // anchors and as pivot, so the bars grow inwards from it and overlap into an L.
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        for (const Vec2 size : {Vec2{kArm, kThickness}, {kThickness, kArm}}) {
            AddPanel(finder, "Corner", {{0, 0}, size, corner, corner, corner}, {.color = kSun, .radius = 3, .lip = 2});
        }
    }
}

}  // namespace

SceneObject& AddPhotoScreen(SceneObject& canvas) {
    SceneObject& screen = FadeIn(Hidden(AddRect(canvas, "Photo Screen")));
    AddViewfinder(screen);
    AddHeadline(screen, "Title", Top(0, 46, 300, 44), {.key = "photo.title", .size = 30});
    SceneObject& guide = AddRect(screen, "Guide", Bottom(0, 270, 380, 130));
    Bob(AddIcon(guide, "Hand", Top(0, 34, 68, 68), "hand").Object(), {50, 0});
    SceneObject& note = AddPanel(guide, "Note", Bottom(0, 24, 320, 44), {.color = kGlass, .radius = kRound}).Object();
    AddLabel(note, "Text", Inset(16, 0, 16, 0), {.key = "photo.guide", .color = kWhite});
    AddRoundButton(screen, "Camera Btn_", Bottom(0, 90, 96, 96), "camera", kCoral);
    AddIconButton(screen, "Back Btn", TopLeft(46, 46, 58, 54), "back");
    return screen;
}
