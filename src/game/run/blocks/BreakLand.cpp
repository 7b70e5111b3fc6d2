/*
 * Swaps a ground tile between land with its collider and a burst of particles, so that after a
 * switch just one of the two shows.
 */
#include "game/run/blocks/BreakLand.h"

#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"

void BreakLand::OnCreate() {
    collider = Object().Require<BoxCollider2D>();
    land = Object().At("land_breakable");
    particle = Object().At("Particle_sq");
}

void BreakLand::OnStart() {
    // The land and its collider keep the state they were set up with.
    particle->SetActive(false);
    isOn = true;
}

void BreakLand::Switch(bool flag) {
    collider->SetEnabled(flag);
    land->SetActive(flag);
    particle->SetActive(!flag);
}

void BreakLand::CallRpcSwitch(bool) {
    Log::Info("RPC Function RpcSwitch called on client.");
}
