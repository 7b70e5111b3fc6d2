#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

/// A row of stars: each child of its object carries one image.
class LevelStarsTool : public Component {
public:
    std::vector<Sprite> spriteArray;  // the first is the empty star

    /// The first `count` stars take the colour, the rest are white.
    void ChangeStarColor(int count, Color color);
    /// The first `count` stars take that sprite, the rest the first.
    void SetImageSprite(int index, int count);
};
