/*
 * Looks the rectangle up on the element's object at each call.
 */
#include "engine/ui/UiElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

UiRect& UiElement::Frame() const {
    return Object().Require<UiRect>();
}
