#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/Names.h"

class IEventPlay;

/// Reports what passes through the trigger collider of its object to the nearest `IEventPlay` on or above it.
class Trigger : public Component {
public:
    // Two opposite corners; the one farther along z marks the far end.
    Ref<SceneObject> minVertex;
    Ref<SceneObject> maxVertex;
    std::string targetTag = Tags::kPlayer;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    /// Reports penguins too.
    void OnTriggerExit(Collider& other) override;

protected:
    void HideMarkers();

private:
    Ref<IEventPlay> playComponent;
};
