#pragma once

#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Camera;
class Scene;
struct ChapterLook;

/// What the workshop's scenes share.
namespace workshop {

inline constexpr const char* kHub = "Workshop";

/// Does one thing in every frame.
class EachFrame : public Component {
public:
    explicit EachFrame(std::function<void()> work) : work(std::move(work)) {}
    void OnFrame() override { work(); }

private:
    std::function<void()> work;
};

/// Goes straight to a scene, without the loading screen.
void Open(std::string_view scene);
/// The line that says how the scene is played, beside the button "Workshop Btn" that leads back to the list.
void AddSignpost(SceneObject& canvas, std::string hintKey, float fromTop = 56);
/// The main camera, in the look's air and before its skyline.
Camera& AddOutdoorCamera(Scene& scene, const ChapterLook& look, const Placement& at);

enum class Heading {
    AlongZ,
    AlongX,
    Sideways,  // along x, with nothing in the way of a camera at -z
};

/// The turn that points what is built along z that way.
Vec3 TurnTo(Heading heading);
inline constexpr float kPisteLength = 120;
/// The look's piste with its scenery, from `start` metres on. It has no floor.
SceneObject& AddPiste(Scene& scene, const ChapterLook& look, Heading heading, float start);

}  // namespace workshop
