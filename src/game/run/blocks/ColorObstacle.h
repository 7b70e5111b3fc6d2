#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/run/theme/ColorSet.h"
#include "game/run/track/ResetableGameObject.h"

class IEventPlay;
class MeshRenderer;

/// One coloured block. It shows the colour of its slot, and reports hits to its group.
class ColorObstacle : public ResetableGameObject {
public:
    std::optional<ColorSet> colorSet;
    /// By colour id, where every colour has a mark of its own. May be empty.
    std::vector<MeshPtr> meshByColor;

    void Init(IEventPlay& listener, std::string tag);
    void Init(const RuntimeColorset& runtimeSet, IEventPlay& listener, std::string tag);
    virtual void SetObstacleColor();
    /// Flashes, shrinking, for that many seconds, then hides. A `BreakablePieceComponent` beside it restores its size
    /// when the segment comes round again.
    Routine DisappearDirectly(float duration);
    void CorrectEffect();

    void OnCreate() override;
    /// Only the colour comes back; a `BreakablePieceComponent` beside it shows the block again.
    void OnRespawn() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    Ref<MeshRenderer> renderer;

private:
    std::string targetTag;
    Ref<IEventPlay> triggerEvent;
    RuntimeColorset runtimeColorSet;
};
