#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"

/// The icons of the boards, by the names that their records give.
struct EditorBoardSprteAssets {
    struct BoardSprite {
        /// Named after the last part of the picture's path.
        explicit BoardSprite(const Sprite& picture)
            : name(picture.name.substr(picture.name.rfind('/') + 1)), sprite(picture) {}

        std::string name;
        Sprite sprite;
    };

    std::vector<BoardSprite> boardSprites;
    std::vector<BoardSprite> boardBigSprites;
};
