#include "content/screens/common/Guides.h"

#include "content/widgets/Widgets.h"
#include "engine/ui/Control.h"
#include "game/ui/tutorial/TutorialPanelConnector.h"

using namespace widgets;

namespace {

// Where the tip of the hand's finger lies in its picture, from the middle, pointing up, in shares of its side.
constexpr Vec2 kTip{-0.117f, 0.44f};
constexpr float kGap = 0.16f;  // between the tip and the target at rest, in shares of the hand's side

struct Side {
    Vec2 anchor;            // the middle of the target's edge that the finger faces, in shares of the target
    Vec2 along;             // that edge's direction
    float turn;             // degrees that the hand turns from pointing up
    bool mirrored = false;  // so that the thumb stays on top
};

Side SideOf(FingerFrom from) {
    switch (from) {
        case FingerFrom::Below: return {{0.5f, 0}, {1, 0}, 0};
        case FingerFrom::Above: return {{0.5f, 1}, {1, 0}, 180};
        case FingerFrom::Left: return {{0, 0.5f}, {0, 1}, -90};
        case FingerFrom::Right: return {{1, 0.5f}, {0, 1}, 90, true};
    }
    return {};
}

}  // namespace

TutorialPanelConnector& AddGuide(SceneObject& layer, std::string name, Control* target, const GuideStyle& style) {
    const Vec2 size = target ? target->Frame().Size() : Vec2(0);
    SceneObject& guide = Hidden(AddRect(layer, std::move(name), Sized(size.x, size.y)));
    auto& connector = guide.Add<TutorialPanelConnector>();
    connector.target = target;

    const Side side = SideOf(style.from);
    const Quat turn = Euler({0, 0, side.turn});
    const Vec2 pointing = Vec2(turn * Vec3(0, 1, 0));
    const Vec2 mirror{side.mirrored ? -1 : 1, 1};
    const Vec2 tip = Vec2(turn * Vec3(kTip * mirror * style.finger, 0));
    const float gap = kGap * style.finger;
    const Vec2 aim = side.along * style.aim;
    SceneObject& holder = PopIn(AddRect(guide, "Finger Holder", Anchored(side.anchor, aim.x, aim.y, 0, 0)));
    Image& finger =
        AddIcon(holder, "Finger", Mid(-pointing.x * gap - tip.x, -pointing.y * gap - tip.y, style.finger, style.finger),
                "hand");
    finger.Object().SetLocalRotation(turn);
    finger.Object().SetLocalScale({mirror, 1});
    finger.hidesNothing = true;
    connector.finger = finger.Object();

    Image& panel = AddPanel(guide, "Bubble", Mid(style.bubble.x, style.bubble.y, style.size.x, style.size.y),
                            {.color = kWhite, .radius = 22, .lip = 5, .blocks = true});
    panel.hidesNothing = true;
    SceneObject& bubble = PopIn(panel.Object(), 0.1f);
    connector.textDesc = AddLabel(bubble, "Hint", Inset(14, 4, 14, 6), {.size = 21, .wrap = true});
    connector.Pointfinger();
    return connector;
}
