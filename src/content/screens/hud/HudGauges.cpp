/*
 * Builds the health bar and the round fever gauge of the HUD. The fever gauge has three looks on
 * one spot, for filling, full and draining, and each builder enters its parts in the shared
 * FeverUIComponent, which can then switch between them. The health bar works through a slider that
 * is only for display and drives the fill image.
 */
#include "content/screens/hud/HudGauges.h"

#include "content/screens/common/ScreenClips.h"
#include "content/widgets/Widgets.h"
#include "engine/ui/ActionButton.h"
#include "game/core/Names.h"
#include "game/ui/hud/FeverUIComponent.h"
#include "game/ui/hud/HealthBarUI.h"

using namespace widgets;
using Kestrow::UI::FeverUIComponent;

namespace {

void AddFillingLook(SceneObject& root, FeverUIComponent& fever) {
    Image& ring = AddGauge(root, "Filling", Whole());
    // AddGauge returns the ring, but the look is the ring's parent. Storing the parent lets the
    // rim and the flame be switched together with the ring.
    SceneObject& look = *ring.Object().Parent();
    fever.onNormalStateGO = look;
    fever.normalGauge = ring;
    fever.normalGaugeBackground = AddPanel(look, "Rim", Whole(-2), {.color = kCoral, .radius = kRound, .ring = 3});
    fever.onNormalFireImage = AddIcon(look, "Flame Shadow", Mid(0, -2, 54, 54), "flame_glyph", kCoral);
    AddIcon(look, "Flame", Whole(23), "flame");
}

void AddFullLook(SceneObject& root, FeverUIComponent& fever) {
    SceneObject& look = AddRect(root, "Full");
    AddRays(look, Whole(-60), kSun);
    // Only the disc pulses, with its face and flame as children; the rays and the caption hold
    // still.
    SceneObject& disc = Pulse(AddRect(look, "Disc"), 0.1f, 0.6f);
    MakePanel(disc, {.color = kSun, .radius = kRound, .lip = 6});
    AddPanel(disc, "Face", Whole(9), {.color = kWhite, .radius = kRound});
    fever.onWaitingStateGO = look;
    fever.onWaitingFireImage = AddIcon(disc, "Flame", Whole(17), "flame");
    AddHeadline(look, "Caption", Top(0, -20, 130, 30), {.key = "hud.fever", .size = 22});
    // The state is played by name, so a new name here must also be used wherever it is started.
    fever.onWaitingFeverAnimator = screen_clips::AddRealTimeAnimator(
        look, {.states = {{.name = "fever full_start", .clip = screen_clips::Bump(1.45f, 0.5f)}}});

    // The button is a child of the root and not of the "Full" look, so hiding that look does not
    // hide it; it is therefore stored separately. It reaches 18 past the root on every side, which
    // makes the touch area 136 wide for a gauge of 100.
    auto& button = AddRect(root, "Fever Btn", Whole(-18)).Add<ActionButton>();
    button.action = ActionNames::kFever;
    fever.onWaitingBtn = button.Object();
}

void AddDrainingLook(SceneObject& root, FeverUIComponent& fever) {
    SceneObject& look = AddRect(root, "Draining");
    fever.onFeverStateGO = look;
    fever.onFeverGaugeBackground = AddPanel(look, "Face", Whole(-2), {.color = kCoral, .radius = kRound, .lip = 5});
    // The gauge's own face is clear, so that the coral panel behind it shows through.
    fever.onFeverGauge =
        AddGauge(look, "Gauge", Whole(), {.color = kWhite, .track = kInk.WithAlpha(0.25f), .face = kClear});
    // The core is a child of the flame, so both pulse as one.
    SceneObject& flame = Pulse(AddIcon(look, "Flame", Whole(24), "flame_glyph").Object(), 0.18f, 0.3f);
    fever.onFeverFireImage = AddIcon(flame, "Core", Mid(0, -11, 24, 24), "flame_glyph", kCoral);
}

}  // namespace

void AddHealthBar(SceneObject& hud) {
    // The view is the part that grows with the greatest health; the gauge reaches out to its left by a fixed length.
    constexpr float kFixedLength = 120;
    SceneObject& view = AddRect(hud, "Health", TopLeft(222, 36, 140, 32));
    // With the view at 140 the gauge is 260 long; if the view grew to 200, the gauge would be 320.
    SceneObject& gauge = AddRect(view, "Gauge", Inset(-kFixedLength, 0, 0, 0));
    MakePanel(gauge, {.color = kGlass, .radius = kRound});
    Image& fill = AddPanel(gauge, "Fill", Inset(10, 5, 5, 5), {.color = kCoral, .radius = kRound, .gloss = true});
    fill.fill = Image::Fill::Horizontal;

    auto& health = view.Add<HealthBarUI>();
    // The same image is also the slider's fill below, so the component and the slider act on one
    // object.
    health.healthGaugeMaterial = fill;
    health.healthGuageFrame = AddPanel(gauge, "Frame", Whole(), {.color = kWhite, .radius = kRound, .ring = 3});
    AddIcon(gauge, "Heart", Left(2, 0, 42, 42), "heart");
    auto& slider = gauge.Add<Slider>();
    // The bar shows health and must not react to touch.
    slider.interactable = false;
    slider.fill = fill;
    // Set after the fill, so that the full start value has an image to act on.
    slider.SetValue(1);
    health.HPGuage = slider;
}

// The three looks fill the same square and none is hidden here, so what shows is up to the
// component.
void AddFeverGauge(SceneObject& hud) {
    SceneObject& root = AddRect(hud, "Fever", BottomRight(78, 92, 100, 100));
    auto& fever = root.Add<FeverUIComponent>();
    AddFillingLook(root, fever);
    AddFullLook(root, fever);
    AddDrainingLook(root, fever);
}
