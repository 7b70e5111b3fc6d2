#pragma once

#include "content/track/TrackKit.h"
#include "game/run/items/ItemType.h"

class ItemComponent;

/// "coins", and a kind for each of the other pickups.
void RegisterItemPieces();

/// Makes `object` a pickup whose middle is its origin. Not for paint.
ItemComponent& BuildItem(SceneObject& object, ItemType type, TrackKit& kit);
/// Only the turning model of one, as a child.
void AddItemLook(SceneObject& holder, ItemType type, TrackKit& kit);
/// Gold coins along the flight of a hero who leaves `from` with that velocity.
void AddCoinArc(SceneObject& piece, Vec3 from, Vec3 velocity, int count, TrackKit& kit);
