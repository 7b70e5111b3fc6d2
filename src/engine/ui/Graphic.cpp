/*
 * Catches points within its exact rectangle, and only while `catchesInput` is set.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiRect.h"

bool Graphic::Catches(Vec2 point) const {
    return catchesInput && Frame().Contains(point);
}
