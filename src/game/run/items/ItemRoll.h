#pragma once

#include <optional>

#include "game/run/items/ItemType.h"

/// What a changeable gold coin turns into, by the chances of the tuning record. Rolls run from 0 to 100.
namespace ItemRoll {

/// `AdBox5Min` stands for any reward box; above every band the coin stays `Gold`.
ItemType Kind(float roll);
/// A box of a type that the player does not hold yet; none when the roll finds no such type.
std::optional<ItemType> RewardBox(float roll);
/// Whether the player holds a box of that item's type. Without the game's data no box is ever held.
bool IsHeldBox(ItemType type);

}  // namespace ItemRoll
