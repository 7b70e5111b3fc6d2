/*
 * Draws a dot as `DotSprite` at a fixed 12 by 12 or as `LockSprite` at that sprite's own size, and
 * fades either through the image's alpha.
 */
#include "game/ui/menu/carousel/UIDotComponent.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

void UIDotComponent::SetImage(bool isPurchased) {
    constexpr Vec2 kDotSize{12, 12};
    SpriteImage->sprite = isPurchased ? DotSprite : LockSprite;
    SpriteImage->Frame().SetSizeDelta(isPurchased ? kDotSize : LockSprite.size);
}

void UIDotComponent::SetAlpha(float alpha) {
    SpriteImage->color.a = alpha;
}
