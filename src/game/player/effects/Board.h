#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Drawable;
class MeshRenderer;

/// On the root of a board's model.
class Board : public Component {
public:
    int index = 0;
    std::string Name;
    std::vector<Ref<Drawable>> BoardColorRenderer;  // meshes and trails in the theme's colours
    Ref<MeshRenderer> BoardRenderer;                // the deck: its first material is tinted with the hero's colour
    Ref<SceneObject> ParticleObject;

    /// Makes the colour renderers follow the theme's colours.
    void SetRuntimeMaterials();
    void SetTintColor(Color tintColor);
    /// For showing the board by itself.
    void ParticleOff();
};
