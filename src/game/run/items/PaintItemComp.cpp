/*
 * Gives paint items a colour slot that differs from the hero's colour where possible. Items enter
 * a shared static list on respawn and leave it when disabled; the static recolouring walks that
 * list, while a respawning item recolours itself alone. ApplySlot records the slot and shows it on
 * the meshes gathered at creation.
 */
#include "game/run/items/PaintItemComp.h"

#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/RefsBelow.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/run/blocks/BlockColoring.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/theme/ThemeManager.h"

namespace {

/// Null while there is no hero.
const RuntimeColorset* HeroColor() {
    const SnowBoardPlayer* hero = LevelManager::Instance().CurrentPlayingCharacter();
    return hero ? &hero->colorComponent->myColorSet : nullptr;
}

}  // namespace

void PaintItemComp::OnCreate() {
    ItemComponent::OnCreate();
    // Gathered before the first ApplySlot, which would otherwise have no meshes to colour.
    childMeshes = RefsBelow<MeshRenderer>(Object());
    if (!PotentialColorSet.empty()) ApplySlot(Random::Pick(PotentialColorSet).id);
}

void PaintItemComp::OnRespawn() {
    ItemComponent::OnRespawn();
    // Leaving first keeps an item that respawns without having been disabled from being listed
    // twice.
    LeaveRegistry();
    paintSlopeList.push_back(this);
    if (const RuntimeColorset* color = HeroColor()) ChangePaintSlopeColorByMyColor(*color);
}

void PaintItemComp::OnDisable() {
    LeaveRegistry();
}

void PaintItemComp::LeaveRegistry() {
    // Entries whose item no longer exists are swept out on the same pass.
    std::erase_if(paintSlopeList, [this](const auto& paint) { return !paint || paint.Get() == this; });
}

void PaintItemComp::ChangePaintSlopeColorByMyColor() {
    const RuntimeColorset* color = HeroColor();
    if (!color) return;
    for (const auto& paint : paintSlopeList) {
        if (paint) paint->ChangePaintSlopeColorByMyColor(*color);
    }
}

void PaintItemComp::ChangePaintSlopeColorByMyColor(const RuntimeColorset& currentPlayerColorSet) {
    std::vector<int> otherSlots;
    for (const ColorSet& set : PotentialColorSet) {
        // Slots are compared by their shuffled id: if slot 2 maps to colour 0, a hero with colour
        // 0 rules out slot 2.
        if (ThemeManager::Instance().GetShuffledId(set.id) != currentPlayerColorSet.id) otherSlots.push_back(set.id);
    }
    if (!otherSlots.empty()) ApplySlot(Random::Pick(otherSlots));
}

void PaintItemComp::ApplySlot(int slot) {
    currentColorID = slot;
    for (const auto& renderer : childMeshes) BlockColoring::Show(*renderer, slot, meshByColor);
}
