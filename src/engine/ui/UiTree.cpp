/*
 * Walks each canvas from its object down, handing every child a copy of the state so that siblings
 * do not affect each other. A canvas inside another is left out of the outer walk and starts its
 * own, with the state of what lies above it. Inactive children are skipped with all below them.
 */
#include "engine/ui/UiTree.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace {

/// The running elements of one object. They are found once and kept on a shared stack, since a walk runs every frame.
class Elements {
public:
    // An instance owns the stack from first to end. Nested walks push above that and must be gone
    // before it is, which their scopes see to; a copy would cut the stack twice.
    explicit Elements(const SceneObject& object) : first(stack.size()) {
        for (const auto& component : object.Components()) {
            auto* element = component->Running() ? dynamic_cast<UiElement*>(component.get()) : nullptr;
            if (element) stack.push_back(element);
        }
        end = stack.size();
    }
    Elements(const Elements&) = delete;
    ~Elements() { stack.resize(first); }

    void ForEach(const auto& function) const {
        // By index, because the function may start another walk, which can grow the stack and move
        // its storage.
        for (size_t i = first; i < end; ++i) function(*stack[i]);
    }
    bool HasCanvas() const {
        return std::any_of(stack.begin() + first, stack.begin() + end,
                           [](const UiElement* element) { return element->StartsTree(); });
    }

private:
    static inline std::vector<UiElement*> stack;
    size_t first, end;
};

void VisitFrom(const SceneObject& object, UiState state, bool isRoot, const UiTree::Visitor& visitor) {
    const Elements elements(object);
    if (!isRoot && elements.HasCanvas()) return;
    // All elements change the state before the first is visited, so the visitor gets the same
    // state for each element of this object.
    elements.ForEach([&](const UiElement& element) { element.Affect(state); });
    elements.ForEach([&](UiElement& element) { visitor(element, state); });
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).ActiveSelf()) VisitFrom(object.Child(i), state, false, visitor);
    }
}

void ArrangeFrom(const SceneObject& object, bool isRoot) {
    const Elements elements(object);
    if (!isRoot && elements.HasCanvas()) return;
    elements.ForEach([](UiElement& element) { element.Arrange(); });
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).ActiveSelf()) ArrangeFrom(object.Child(i), false);
    }
    // Uses the list found before the children ran, so an element added meanwhile waits for the
    // next walk.
    elements.ForEach([](UiElement& element) { element.ArrangeAfterChildren(); });
}

}  // namespace

void UiTree::Visit(Canvases which, const Visitor& visitor) {
    for (const Canvas* canvas : Canvas::Sorted()) {
        // Game takes the canvases whose system flag is false, System those where it is true.
        if (which != Canvases::All && canvas->system != (which == Canvases::System)) continue;
        const SceneObject* parent = canvas->Object().Parent();
        VisitFrom(canvas->Object(), parent ? StateOf(*parent) : UiState{}, true, visitor);
    }
}

void UiTree::Arrange() {
    for (const Canvas* canvas : Canvas::Sorted()) {
        Log::Guarded([&] { ArrangeFrom(canvas->Object(), true); });
    }
}

UiState UiTree::StateOf(const SceneObject& object) {
    // Climbs to the top first, so that Affect runs from the outermost parent down, as in a walk.
    // Each call costs the whole depth.
    UiState state = object.Parent() ? StateOf(*object.Parent()) : UiState{};
    Elements(object).ForEach([&](const UiElement& element) { element.Affect(state); });
    return state;
}
