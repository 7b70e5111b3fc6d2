/*
 * Reports an object's world bounds from the kind of component recorded in BoundsBasedOn.
 * DefineBoundsChoice sets that record from the components present, and GetBounds looks the
 * component up afresh on each call.
 */
#include "game/core/physics/ObjectBounds.h"

#include "engine/base/Format.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

namespace Carrowen::Tools {
namespace {

// T decides which component is looked up; kind only fills the message.
template <class T>
Bounds BoundsOf(const SceneObject& object, std::string_view kind) {
    if (const T* component = object.Get<T>()) return component->WorldBounds();
    throw std::logic_error(
        Format("The PoolableObject {0} is set as having {1} based bounds but no {1} component can be found.",
               object.name, kind));
}

}  // namespace

Bounds ObjectBounds::GetBounds() const {
    switch (BoundsBasedOn) {
        case WaysToDetermineBounds::Collider: return BoundsOf<Collider>(Object(), "Collider");
        case WaysToDetermineBounds::Collider2D: return BoundsOf<Collider2D>(Object(), "Collider2D");
        case WaysToDetermineBounds::Renderer: return BoundsOf<Drawable>(Object(), "Renderer");
        case WaysToDetermineBounds::Undefined: break;
    }
    // Reached for Undefined, which yields default bounds instead of an exception.
    return {};
}

void ObjectBounds::DefineBoundsChoice() {
    // Cleared first, so an object with none of these components does not keep an old choice.
    BoundsBasedOn = WaysToDetermineBounds::Undefined;
    // Later checks overwrite earlier ones, so their order sets the priority.
    if (Object().Get<Drawable>()) BoundsBasedOn = WaysToDetermineBounds::Renderer;
    if (Object().Get<Collider>()) BoundsBasedOn = WaysToDetermineBounds::Collider;
    if (Object().Get<Collider2D>()) BoundsBasedOn = WaysToDetermineBounds::Collider2D;
}

}  // namespace Carrowen::Tools
