#pragma once

#include <array>

#include "engine/scene/Component.h"

class Label;
struct BoardData;
struct CharacterData;

/// The button of a shop that buys, equips, or says that the item is equipped.
class SelectButton : public Component {
public:
    enum class State { Purchase, Equip, Equiped };

    std::array<Ref<SceneObject>, 3> Buttons;  // by state
    Ref<Label> CostText;

    /// `Purchase` shows the price of whichever item is given.
    void SetState(State state, const BoardData* board = nullptr, const CharacterData* character = nullptr);
};
