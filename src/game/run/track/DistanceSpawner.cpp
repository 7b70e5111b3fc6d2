/*
 * Lays objects in a chain along the spawner's x axis. Each frame it looks at the last object
 * placed, and spawns another when there is none, when it is no longer active, or when it has moved
 * far enough back. A new object is set edge to edge with the last, shifted by a random gap, and
 * then becomes the last one itself. While the run has not begun the chain is forgotten, so it
 * starts afresh at the spawner.
 */
#include "game/run/track/DistanceSpawner.h"

#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/core/math/CwMaths.h"
#include "game/run/runner/MovingObject.h"
#include "game/run/track/PoolableObject.h"

namespace Carrowen::Pathwright {

void DistanceSpawner::CheckSpawn() {
    if (WaitsForTheRun()) {
        lastSpawnedTransform = nullptr;
    } else if (!lastSpawnedTransform || !lastSpawnedTransform->ActiveInHierarchy()) {
        DistanceSpawn(Object().Position() + CwMaths::RandomVector3(MinimumGap, MaximumGap));
    } else if (Object().ToLocal(lastSpawnedTransform->Position()).x < -nextSpawnDistance) {
        DistanceSpawn(Object().Position());
    }
}

void DistanceSpawner::DistanceSpawn(Vec3 spawnPosition) {
    SceneObject* spawned = Spawn(spawnPosition, false);
    if (!spawned) {
        // With no last object, the next check tries again at once, from the spawner's own position
        // plus a gap.
        lastSpawnedTransform = nullptr;
        nextSpawnDistance = Random::Range(MinimumGap.x, MaximumGap.x);
        return;
    }
    if (SpawnRotatedToDirection) spawned->SetRotation(spawned->Rotation() * Object().Rotation());
    auto* mover = spawned->Get<MovingObject>();
    if (mover) mover->SetDirection(-Object().Right());
    if (lastSpawnedTransform) {
        PlaceBeside(*spawned, *lastSpawnedTransform);
        // The last one has had this frame's move already.
        if (mover) mover->Move();
    }
    CompleteSpawn(*spawned);
    // Half its width: an object 20 wide is followed once its centre is more than 10 behind the
    // spawner, which is when its rear edge passes.
    nextSpawnDistance = PoolableOf(*spawned).Size.x / 2;
    lastSpawnedTransform = spawned;
}

void DistanceSpawner::PlaceBeside(SceneObject& spawned, const SceneObject& last) const {
    const SceneObject& origin = Object();
    // With the last object at -10.5 and widths of 20 and 10, the new centre is -10.5 + 15 = 4.5,
    // so both edges meet at -0.5.
    const float along = origin.ToLocal(last.Position()).x + (PoolableOf(last).Size.x + PoolableOf(spawned).Size.x) / 2;
    spawned.SetPosition(origin.Position() + origin.Right() * along);

    const Vec3 gap = CwMaths::RandomVector3(MinimumGap, MaximumGap);
    if (GapOrigin == GapOrigins::LastSpawnedObject) {
        const Vec3 toLast = spawned.ToLocal(last.Position());
        spawned.Translate(gap + Vec3(0, toLast.y, toLast.z));
        spawned.SetPosition(origin.Rotation() * ClampedPositionRelative(spawned.Position(), origin.Position()));
    } else {
        spawned.SetPosition(spawned.Position() + origin.Rotation() * ClampedPosition(gap));
    }
}

// Leaves x free. The limits are offsets from the origin: -1 to 2 around a y of 5 allows 4 to 7,
// and limits of 0 pin the value to the origin.
Vec3 DistanceSpawner::ClampedPositionRelative(Vec3 vectorToClamp, Vec3 clampOrigin) const {
    return {vectorToClamp.x, glm::clamp(vectorToClamp.y, MinimumYClamp + clampOrigin.y, MaximumYClamp + clampOrigin.y),
            glm::clamp(vectorToClamp.z, MinimumZClamp + clampOrigin.z, MaximumZClamp + clampOrigin.z)};
}

}  // namespace Carrowen::Pathwright
