#pragma once

#include <vector>

#include "game/run/theme/ColorSet.h"

class MeshRenderer;

/// What the kinds of coloured obstacle share.
namespace BlockColoring {

inline constexpr float kFlashSeconds = 0.1f;

/// The material that blocks of that slot have in this run.
const MaterialPtr& MaterialOf(const ColorSet& slot);
/// The list with the slot's material in place of those named "blue", "red", "violet" or "yellow".
std::vector<MaterialPtr> Recolored(std::vector<MaterialPtr> materials, const ColorSet& slot);
/// Turns the renderer white, in a material of its own.
void Flash(MeshRenderer& renderer);

}  // namespace BlockColoring
