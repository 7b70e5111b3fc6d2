/*
 * Recolours a block by replacing the colourable entries in its list of materials.
 */
#include "game/run/blocks/ColorObsManyMaterials.h"

#include "engine/render/MeshRenderer.h"
#include "game/run/blocks/BlockColoring.h"

void ColorObsManyMaterials::OnCreate() {
    ColorObstacle::OnCreate();
    // The base class does this on creation only in the tutorial; here it is done in any run.
    SetObstacleColor();
}

void ColorObsManyMaterials::SetObstacleColor() {
    if (renderer && colorSet) renderer->materials = BlockColoring::Recolored(renderer->materials, *colorSet);
}
