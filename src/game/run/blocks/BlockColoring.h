#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/MeshBuilder.h"
#include "engine/routine/Routine.h"
#include "game/run/theme/ColorSet.h"

class MeshRenderer;
class SceneObject;

/// What coloured obstacles and paint share.
namespace BlockColoring {

inline constexpr float kFlashSeconds = 0.1f;
/// The names of the materials that take a block's colour. A theme names its own so too, to be replaced in their turn.
inline constexpr std::string_view kColorableNames[]{"red", "yellow", "blue", "violet"};

/// Gives the renderer the material of that slot's colour in this run and, where there are any, that colour's mesh.
void Show(MeshRenderer& renderer, int slot, const std::vector<MeshPtr>& meshByColor);
/// The list with the slot's material in place of the colourable ones.
std::vector<MaterialPtr> Recolored(std::vector<MaterialPtr> materials, const ColorSet& slot);
/// Lights the block's renderers up towards white, each in a material of its own, and shrinks the block towards its
/// middle; then hides it, at its own size again. Its faces keep their shading and its colour shows through, and the
/// rider inside it comes into sight, so that a wall of blocks flashing at the camera neither whites out the view nor
/// hides him.
Routine FlashAway(Ref<SceneObject> block, std::vector<Ref<MeshRenderer>> renderers, float seconds);

}  // namespace BlockColoring
