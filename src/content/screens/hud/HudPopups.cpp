/*
 * Builds the HUD's short-lived popups under one root and leaves their canvas groups, animators and
 * labels in the `InGameUICanvasComp`. Combo, finds and skill info follow one pattern: a canvas
 * group, an animator that waits for a trigger, and the texts or icons inside. Nothing here plays a
 * popup or decides what it says; that is left to the code that holds the handles. Positions are
 * middles measured from the named edge, so popups with the same spot overlap if they show
 * together.
 */
#include "content/screens/hud/HudPopups.h"

#include "content/screens/common/ScreenClips.h"
#include "content/widgets/Widgets.h"
#include "game/ui/hud/InGameUICanvasComp.h"

using namespace widgets;
using namespace screen_clips;

namespace {

// The trigger shared by the combo, find and skill animators. Whatever sets one of them off has to
// use this same string.
constexpr const char* kShow = "On";

void AddCombo(SceneObject& root, InGameUICanvasComp& hud) {
    CanvasGroup& group = AddGroup(root, "Combo", TopRight(150, 206, 220, 130));
    SceneObject& panel = group.Object();
    // The tilt is on the panel, not on the labels, so that count, rank and multiplier lean as one
    // block.
    panel.SetLocalEuler({0, 0, 8});
    panel.Add<Animator>(OnTrigger(kShow, Bump(1.35f)));
    hud.ComboPanel = panel;
    hud.ComboCanvasGroup = group;
    hud.comboCountText =
        AddLabel(panel, "Count", Top(0, 40, 200, 84), {.size = 70, .outline = 5, .outlineColor = kWhite});
    hud.comboCountText->shadowDrop = 4;
    hud.comboCountText->shadowColor = kInk;
    hud.comboText = AddHeadline(panel, "Rank", Bottom(0, 28, 210, 38), {.size = 30, .outline = 4});
    hud.comboMultiplierText = AddHeadline(panel, "Multiplier", Bottom(0, -8, 200, 28));
}

// References to the parts of one find, so that the caller can wire just those that it needs.
struct Find {
    CanvasGroup& group;
    Animator& animator;
    Label& caption;
};

// Both finds are built at the same spot, so they would cover each other if they were up at once.
Find AddFind(SceneObject& root, const char* name, const char* icon, const char* key) {
    CanvasGroup& group = AddGroup(root, name, Top(0, 210, 320, 150));
    SceneObject& panel = group.Object();
    // The rays share their middle, (0, 50), with the icon and are added before it, so that they
    // lie behind it.
    AddRays(panel, Top(0, 50, 210, 210), kSun);
    Rock(AddIcon(panel, "Icon", Top(0, 50, 88, 88), icon).Object());
    return {group, panel.Add<Animator>(OnTrigger(kShow, Burst())),
            AddHeadline(panel, "Caption", Bottom(0, 24, 320, 44), {.key = key, .size = 32, .outline = 4})};
}

/// A pointer from the new colour's name down to the hero, for beginners.
void AddColorHint(Label& colorText) {
    SceneObject& hint = AddIcon(colorText.Object(), "Image", Bottom(0, -40, 64, 64), "arrow_down", kClear).Object();
    const Vec3 down{0, -70, 0};
    // The last key is at 0.6 with the offset of the first, and the length is 0.6 as well, so the
    // loop closes without a jump: rest, 70 units away at 0.3, rest again.
    const AnimationClip dip =
        AnimationClip{.length = 0.6f, .loop = true}.Offset("", {{0, kZero}, {0.3f, down}, {0.6f, kZero}});
    // This animator has its own trigger name and starts switched off, so the "On" that shows the
    // skill info doesn't set the arrow moving. The clip moves the arrow but leaves its colour
    // alone.
    hint.Add<Animator>(OnTrigger("isTrigger", dip)).SetEnabled(false);
}

void AddSkillInfo(SceneObject& root, InGameUICanvasComp& hud) {
    CanvasGroup& group = AddGroup(root, "Skill Info", Top(0, 196, 440, 76));
    SceneObject& panel = group.Object();
    // Every label made here fills the same panel, so they lie on top of each other. Each starts
    // hidden, and one at a time should be shown.
    const auto add = [&](const char* name, const char* key, float size, Color color) -> Label& {
        Label& label = AddLabel(panel, name, Whole(),
                                {.key = key, .size = size, .color = color, .outline = 5, .outlineColor = kWhite});
        label.shadowDrop = 4;
        label.shadowColor = kInk.WithAlpha(0.45f);
        return Hidden(label);
    };
    hud.SkillInfoCanvasGroup = group;
    hud.SkillInfoAnimator = panel.Add<Animator>(OnTrigger(kShow, Burst()));
    hud.ColorText = add("New Color", "hud.new_color", 44, kViolet);
    // It takes the new colour, which may be as light as the sky behind it: an ink rim keeps it readable.
    hud.ColorText->outlineColor = kInk;
    hud.OppsText = add("Oops", "hud.oops", 46, kMuted);
    hud.GoodText = add("Good", "GOOD!", 50, kTeal);
    hud.GreatText = add("Great", "GREAT!", 54, kViolet);
    hud.PerfectText = add("Perfect", "hud.perfect", 60, kCoral);
    AddColorHint(*hud.ColorText);
}

}  // namespace

void AddHudPopups(SceneObject& root, InGameUICanvasComp& hud) {
    AddCombo(root, hud);
    const Find artifact = AddFind(root, "Artifact Found", "artifact", "hud.artifact");
    hud.ArtifactCanvasGroup = artifact.group;
    hud.ArtifactAnimator = artifact.animator;
    const Find box = AddFind(root, "Box Found", "gift", "");
    hud.AdBoxCanvasGroup = box.group;
    hud.AdBoxAnimator = box.animator;
    // The box's caption is handed over so that its text can be set later; the artifact's stays as
    // its key made it.
    hud.AdBoxText = box.caption;
    AddSkillInfo(root, hud);
}
