#pragma once

#include <functional>
#include <vector>

#include "content/models/riders/Rider.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Camera;
class ParticleSystem;
struct ChapterLook;

// What the short films of the start-up share.

/// Does things at set moments after its start.
class Cues : public Component {
public:
    Cues& At(float seconds, std::function<void()> cue);
    void OnStart() override;

private:
    std::vector<std::pair<float, std::function<void()>>> cues;
};

/// A camera on `object`, under the look's sky and in its weather.
Camera& AddFilmCamera(SceneObject& object, const ChapterLook& look);
/// The first rider on the first board.
RiderRig AddFilmRider(SceneObject& parent);
/// Snow thrown up behind a board.
ParticleSystem& AddSnowSpray(SceneObject& board, float scale);
/// One burst in the game's colours, which waits for `Play`.
ParticleSystem& AddConfettiBurst(SceneObject& parent, Vec3 position);
