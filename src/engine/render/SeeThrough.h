#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// Fades one slot of its object's mesh away while the camera, travelling along z, is about to fly through it.
class SeeThrough : public Component {
public:
    int slot = 0;
    float clearance = 7.5f;  // metres above the object, below which the camera passes under the slot
    float reach = 26;        // metres before the slot at which it starts to fade

    void OnLateFrame() override;

private:
    bool InTheWay() const;

    MaterialPtr solid;  // the slot's material, while a fading copy stands in for it
    float alpha = 1;
};
