/*
 * Advances an offset with the track speed and writes it to the object's own material.
 */
#include "game/run/runner/ParallaxOffset.h"

#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/runner/TrackSpeed.h"

void Carrowen::Pathwright::ParallaxOffset::OnFrame() {
    static const PropertyId offset("_PictureOffset");
    position += Speed / 300 * TrackSpeed() * Time::Delta();
    // Subtracting keeps the overshoot: 1.02 becomes 0.02.
    if (position > 1) position -= 1;
    Object().Require<MeshRenderer>().OwnMaterial().SetFloat(offset, position);
}
