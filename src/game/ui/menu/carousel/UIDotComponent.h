#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class Image;

/// A stage's page dot: a padlock until its chapter is bought.
class UIDotComponent : public Component {
public:
    Sprite DotSprite;
    Sprite LockSprite;
    Ref<Image> SpriteImage;

    void SetImage(bool isPurchased);
    void SetAlpha(float alpha);
};
