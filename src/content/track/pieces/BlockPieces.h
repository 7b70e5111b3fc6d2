#pragma once

#include "content/track/TrackKit.h"

/// The letters of the four colour slots in a layout.
inline constexpr char kSlotLetters[] = "ABCD";

/// "blocks" and "paint".
void RegisterBlockPieces();

/// Makes `group` answer one hit on the coloured obstacles below it, which fill that many lanes.
void AddBlockGroup(SceneObject& group, int count);
/// Makes `group` a row of blocks of one colour slot, side by side about its origin, which answers one hit.
void BuildBlocks(SceneObject& group, int slot, int count, TrackKit& kit);
/// What blocks and paint burst into.
ParticleSystem& AddShards(SceneObject& holder);
