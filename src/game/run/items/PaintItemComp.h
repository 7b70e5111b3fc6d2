#pragma once

#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/run/items/ItemComponent.h"
#include "game/run/theme/ColorSet.h"

class MeshRenderer;

/// An item that gives the hero one of the run's colours, never the one he has if it has a choice.
class PaintItemComp : public ItemComponent {
public:
    std::vector<ColorSet> PotentialColorSet;  // the slots it chooses from
    /// By colour id, where every colour has a mark of its own. May be empty.
    std::vector<MeshPtr> meshByColor;

    /// The slot it shows.
    int GetCurrentSlopeColorSet() const { return currentColorID; }
    /// Recolours all paint on the track away from the hero's colour.
    static void ChangePaintSlopeColorByMyColor();
    /// With no other colour to take, it keeps the one it has.
    void ChangePaintSlopeColorByMyColor(const RuntimeColorset& currentPlayerColorSet);

    void OnCreate() override;
    void OnDisable() override;
    void OnRespawn() override;

private:
    void ApplySlot(int slot);
    void LeaveRegistry();

    static inline std::vector<Ref<PaintItemComp>> paintSlopeList;  // those on the track

    std::vector<Ref<MeshRenderer>> childMeshes;
    int currentColorID = 0;
};
