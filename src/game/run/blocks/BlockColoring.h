#pragma once

#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/run/theme/ColorSet.h"

class MeshRenderer;

/// What coloured obstacles and paint share.
namespace BlockColoring {

inline constexpr float kFlashSeconds = 0.1f;
/// The names of the materials that take a block's colour. A theme names its own so too, to be replaced in their turn.
inline constexpr std::string_view kColorableNames[]{"red", "yellow", "blue", "violet"};

/// Gives the renderer the material of that slot's colour in this run and, where there are any, that colour's mesh.
void Show(MeshRenderer& renderer, int slot, const std::vector<MeshPtr>& meshByColor);
/// The list with the slot's material in place of the colourable ones.
std::vector<MaterialPtr> Recolored(std::vector<MaterialPtr> materials, const ColorSet& slot);
/// Turns the renderer white, in a material of its own.
void Flash(MeshRenderer& renderer);

}  // namespace BlockColoring
