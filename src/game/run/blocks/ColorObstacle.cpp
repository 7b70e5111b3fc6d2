/*
 * Shows a block in the colour of its slot and reports the hero's touch to a listener. A group
 * passes itself in through Init, while a block without one looks for a listener above it at the
 * first touch. CorrectEffect starts the flash that ends with the block hidden.
 */
#include "game/run/blocks/ColorObstacle.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Names.h"
#include "game/run/blocks/BlockColoring.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/triggers/IEventPlay.h"

void ColorObstacle::OnCreate() {
    renderer = Object().Get<MeshRenderer>();
    if (LevelManager::Instance().IsTutorial) SetObstacleColor();
}

void ColorObstacle::Init(IEventPlay& listener, std::string tag) {
    triggerEvent = listener;
    targetTag = std::move(tag);
    SetObstacleColor();
}

void ColorObstacle::Init(const RuntimeColorset& runtimeSet, IEventPlay& listener, std::string tag) {
    runtimeColorSet = runtimeSet;
    Init(listener, std::move(tag));
}

void ColorObstacle::SetObstacleColor() {
    // A group calls Init from its own OnCreate, which may run before this block's has looked up
    // the renderer.
    if (!renderer) renderer = Object().Get<MeshRenderer>();
    if (renderer && colorSet) BlockColoring::Show(*renderer, colorSet->id, meshByColor);
}

void ColorObstacle::OnRespawn() {
    if (colorSet) {
        SetObstacleColor();
    } else {
        Log::Info("Colorset is null");
    }
}

void ColorObstacle::OnTriggerEnter(Collider& other) {
    // An empty tag means no target was given. The fallback fills it in, so the search through the
    // parents is not repeated at later touches.
    if (targetTag.empty()) {
        targetTag = Tags::kPlayer;
        triggerEvent = Object().GetInParent<IEventPlay>();
    }
    // The block passes itself along, so that the listener can tell which one was struck and read
    // its colour.
    if (triggerEvent && other.Object().tag == targetTag) triggerEvent->OnAreaDetected(other.Object(), &Object());
}

void ColorObstacle::CorrectEffect() {
    StartRoutine(DisappearDirectly(BlockColoring::kFlashSeconds));
}

Routine ColorObstacle::DisappearDirectly(float duration) {
    std::vector<Ref<MeshRenderer>> flashing;
    // Without a renderer the list stays empty, and the block still shrinks and hides.
    if (renderer) flashing.push_back(renderer);
    return BlockColoring::FlashAway(Object(), std::move(flashing), duration);
}
