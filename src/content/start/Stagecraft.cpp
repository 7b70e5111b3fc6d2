/*
 * Supplies the parts that short films are put together from: a timed list of callbacks, a camera
 * in a chapter's look, a rider on a board and two particle effects. The `Add` functions hang new
 * components or children on the object they are given and return them for further tuning. Cues
 * have to be queued with `At` before their component starts, because `OnStart` schedules the list
 * once.
 */
#include "content/start/Stagecraft.h"

#include "content/Palette.h"
#include "content/models/boards/Boards.h"
#include "content/track/ChapterLook.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/player/effects/Board.h"

Cues& Cues::At(float seconds, std::function<void()> cue) {
    cues.emplace_back(seconds, std::move(cue));
    return *this;
}

void Cues::OnStart() {
    // Each delay counts from the start and not from the cue before it, so cues at 1 and 3 seconds
    // run 2 seconds apart.
    for (const auto& [seconds, cue] : cues) CallAfter(seconds, cue);
}

Camera& AddFilmCamera(SceneObject& object, const ChapterLook& look) {
    const ChapterLook::Mood& mood = look.moods.front();
    auto& camera = object.Add<Camera>();
    camera.sky = MakeMaterial("Sky", kWhite, Shading::Sky);
    camera.sky->SetColor("_TopColor", mood.skyTop);
    camera.sky->SetColor("_BottomColor", mood.skyBottom);
    camera.light = look.light;
    // The bend is a shader global and not part of this camera, so a value left by something else
    // would curve the film's world too.
    ShaderGlobals::SetVector("_BendAmount", Vec4(0));
    look.air(object.AddChild("Air"));
    return camera;
}

RiderRig AddFilmRider(SceneObject& parent) {
    RiderRig rider = AddRider(parent, 0);
    Templates::Find(BoardTemplatePath(0)).Instantiate({.parent = &rider.boardMount}).Require<Board>().ParticleOff();
    return rider;
}

// `scale` multiplies speed, size and gravity but not lifetime, so the arcs keep their shape and
// only grow: at 2, speeds are 3 to 6 and gravity is 14.
ParticleSystem& AddSnowSpray(SceneObject& board, float scale) {
    auto& spray = board.AddChild("Spray", {{0, 0.05f, -0.7f}}).Add<ParticleSystem>();
    spray.look = ParticleSystem::Look::Mesh;
    spray.shape = ParticleSystem::Shape::Cone;
    spray.rate = 60;
    spray.spread = 55;
    spray.lifetime = {0.35f, 0.6f};
    spray.speed = {1.5f * scale, 3 * scale};
    spray.size = {0.07f * scale, 0.17f * scale};
    spray.gravity = kDown * 7.0f * scale;
    spray.sizeOverLife = {0.6f, 1, 0};
    return spray;
}

ParticleSystem& AddConfettiBurst(SceneObject& parent, Vec3 position) {
    auto& confetti = parent.AddChild("Confetti", {position}).Add<ParticleSystem>();
    confetti.look = ParticleSystem::Look::Confetti;
    confetti.playOnEnable = confetti.loop = false;
    confetti.bursts = {{.count = 110}};
    confetti.palette = {palette::kCoral, palette::kSun, palette::kTeal, palette::kViolet};
    confetti.lifetime = {1.4f, 2.4f};
    confetti.speed = {4, 11};
    confetti.size = {0.16f, 0.28f};
    confetti.spin = {200, 500};
    confetti.drag = 2.2f;
    confetti.gravity = kDown * 3.0f;
    return confetti;
}
