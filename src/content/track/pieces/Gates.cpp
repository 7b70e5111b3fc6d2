#include "content/track/pieces/Gates.h"

#include "content/models/track/GateModels.h"
#include "content/screens/hud/HudPopups.h"
#include "content/track/PieceKind.h"
#include "content/widgets/Labels.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/WorldLabel.h"
#include "game/core/Names.h"
#include "game/run/events/TrackMarkers.h"

namespace {

void AddConfetti(SceneObject& gate, float side) {
    auto& confetti = gate.AddChild("Confetti", {{side * track::kOuterHalfWidth, 1, 8}}).Add<ParticleSystem>();
    confetti.look = ParticleSystem::Look::Confetti;
    confetti.palette = {palette::kCoral, palette::kSun, palette::kTeal, palette::kViolet};
    confetti.shape = ParticleSystem::Shape::Cone;
    confetti.direction = {-side * 0.35f, 1, 0.5f};
    confetti.rate = 40;
    confetti.speed = {12, 24};
    confetti.drag = 1.4f;
    confetti.gravity = {0, -3, 0};
    confetti.lifetime = {2, 3};
    confetti.size = {0.25f, 0.4f};
    confetti.spin = {200, 500};
}

void BuildFinish(SceneObject& gate, const PieceSpot&, TrackKit& kit) {
    constexpr float kDepth = 4;
    gate.tag = Tags::kGameFinish;
    gate.Add<FinishGameObject>();
    // Starts a little past the line, so that the distance reads the goal when the hero's front touches it.
    AddTriggerBox(gate, {2 * track::kOuterHalfWidth, track::kSkyHeight, kDepth},
                  {0, track::kSkyHeight / 2, kDepth / 2 + 0.5f});
    kit.AddSpanningModel(gate, "finish", models::kFinishBanner - 1,
                         [&](MeshBuilder& mesh) { mesh = models::FinishGate(track::kOuterHalfWidth); });
    AddConfetti(gate, -1);
    AddConfetti(gate, 1);
}

}  // namespace

void RegisterGates() {
    PieceKinds::Register({.name = "finish", .spans = true, .build = BuildFinish});
}

void BuildBestMarker(SceneObject& marker, TrackKit& kit) {
    kit.AddModel(marker.AddChild("Model", {kDown * 2.0f}), "best",
                 [](MeshBuilder& mesh) { mesh = models::RecordLine(track::kOuterHalfWidth); });
    // Over the rider's head and under the camera, which passes over it; while far off, near the horizon, it keeps below
    // the HUD's popups.
    auto& caption = marker.AddChild("Caption").Add<WorldLabel>();
    caption.fontSize = 44;
    caption.metresPerUnit = 0.014f;
    caption.tallest = 96;  // gone as the rider crosses the line, before it hides the track ahead
    constexpr float kAnywhere = 1e6f;
    caption.keepWithin = {{-kAnywhere, -kAnywhere}, {kAnywhere, kBelowThePopups}};
    caption.color = kWhite;
    caption.outlineWidth = 4;
    caption.outlineColor = palette::kInk;
    widgets::Localize(caption, "record.best");
}
