/*
 * Creates objects with a rectangle, on which the other widgets are built. The Add functions create
 * a child and pass it to SetSpot or MakeCanvas, so placement is written in one place.
 */
#include "content/widgets/Frames.h"

#include "engine/scene/Scene.h"

namespace widgets {

SceneObject& MakeCanvas(SceneObject& object, int sortOrder) {
    SetSpot(object, Whole());
    object.Add<Canvas>().sortOrder = sortOrder;
    return object;
}

SceneObject& AddCanvas(Scene& scene, std::string name, int sortOrder) {
    return MakeCanvas(scene.Add(std::move(name)), sortOrder);
}

SceneObject& AddCanvas(SceneObject& parent, std::string name, int sortOrder) {
    return MakeCanvas(parent.AddChild(std::move(name)), sortOrder);
}

// Can be called again on a placed object, as the UiRect is reused. With stretched anchors the size
// is a difference: -32 in a parent 300 wide gives 268.
UiRect& SetSpot(SceneObject& object, const Spot& spot) {
    UiRect& rect = GetOrAdd<UiRect>(object);
    rect.SetAnchors(spot.anchorMin, spot.anchorMax);
    rect.SetPivot(spot.pivot);
    rect.SetSizeDelta(spot.size);
    rect.SetAnchoredPosition(spot.position);
    return rect;
}

SceneObject& AddRect(SceneObject& parent, std::string name, const Spot& spot) {
    return SetSpot(parent.AddChild(std::move(name)), spot).Object();
}

CanvasGroup& AddGroup(SceneObject& parent, std::string name, const Spot& spot) {
    return AddRect(parent, std::move(name), spot).Add<CanvasGroup>();
}

Vec2 SizeOf(const SceneObject& widget) {
    return widget.Require<UiRect>().Size();
}

}  // namespace widgets
