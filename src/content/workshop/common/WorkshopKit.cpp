/*
 * Holds what the workshop's scenes have in common: the way from one to the next, the signpost with
 * its button back, the outdoor camera and the stretch of piste. The signpost's button returns to
 * the hub through Open, which first undoes what the last scene may have left running. Camera and
 * piste both take their appearance from a ChapterLook.
 */
#include "content/workshop/common/WorkshopKit.h"

#include "content/models/scenery/Terrain.h"
#include "content/start/Stagecraft.h"
#include "content/track/ChapterLook.h"
#include "content/widgets/Widgets.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/core/Names.h"
#include "game/core/audio/SoundManager.h"

using namespace widgets;

namespace workshop {

void Open(std::string_view scene) {
    // The time scale and the sounds are not part of a scene, so a scene left while paused or in
    // slow motion would otherwise pass them on to the next.
    Time::SetScale(1);
    SoundManager::Instance().StopBackground();
    SoundManager::Instance().StopAmbienceBackground();
    Scenes::Load(scene);
}

void AddSignpost(SceneObject& canvas, std::string hintKey, float fromTop) {
    Button& back = AddIconButton(canvas, "Workshop Btn", TopLeft(42, fromTop, 56, 64), "back", kGlass);
    back.onClick.Add(back, [] { Open(kHub); });
    SceneObject& sign =
        AddPanel(canvas, "Signpost", Top(32, fromTop, 448, 64), {.color = kInk.WithAlpha(0.7f), .radius = 20}).Object();
    AddLabel(sign, "Hint", Inset(14, 4, 14, 4), {.key = std::move(hintKey), .size = 20, .color = kWhite, .wrap = true});
}

Camera& AddOutdoorCamera(Scene& scene, const ChapterLook& look, const Placement& at) {
    SceneObject& eye = scene.Add("Main Camera", at);
    eye.tag = Tags::kMainCamera;
    Camera& camera = AddFilmCamera(eye, look);
    // This and the fog distances come after AddFilmCamera, so that they replace whatever it has
    // set.
    camera.sky->SetColor("_FogColor", look.moods.front().fog);
    camera.fogStart = 32;
    camera.fogEnd = 66;
    eye.Add<CameraBlur>().SetEnabled(false);
    // A look may come without a skyline, and calling an empty function would throw.
    if (look.skyline) look.skyline(scene.Add("Skyline"));
    return camera;
}

Vec3 TurnTo(Heading heading) {
    return {0, heading == Heading::AlongZ ? 0 : 90, 0};
}

SceneObject& AddPiste(Scene& scene, const ChapterLook& look, Heading heading, float start) {
    constexpr int kVariants[]{2, 3, 4, 5, 7, 8};  // of the scenery; none of Arctic's spans the track
    // Ties the list to the published length: adding or dropping a variant stops the build until
    // kPisteLength is changed too.
    static_assert(std::size(kVariants) * track::kSliceLength == kPisteLength);
    MeshBuilder land;
    float z = start;
    for (const int variant : kVariants) {
        MeshBuilder slice;
        // Seeded by the variant, so the same piste grows each time.
        RandomStream random(variant);
        look.scenery(slice, random, variant % look.sceneryVariants);
        if (heading == Heading::Sideways) {
            // Turned by 90 degrees, the side with positive x faces the camera, so its scenery is
            // dropped and a plain band of the surface takes its place. This must happen before the
            // ground is added, or half the track would be cut away as well.
            slice.Filter([](Vec3 center, Vec3) { return center.x < 0; });
            slice.Append(scenery::Band(track::kOuterHalfWidth, 30, 0, track::kSliceLength, 4, {look.surface}));
        }
        look.ground(slice, track::kSliceLength);
        // Moves each slice along the turned forward axis. From a start of -20 the slices begin at
        // -20, 0, 20, 40, 60 and 80, and the last ends at 100.
        land.Append(slice, {Euler(TurnTo(heading)) * kForward * z, TurnTo(heading)});
        z += track::kSliceLength;
    }
    SceneObject& piste = scene.Add("Piste");
    piste.Add<MeshRenderer>(land.Build(),
                            std::vector{DefaultMaterial(), MakeMaterial("Kerb", kCoral), DefaultMaterial()});
    return piste;
}

}  // namespace workshop
