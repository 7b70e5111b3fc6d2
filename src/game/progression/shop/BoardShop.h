#pragma once

#include "engine/scene/Component.h"

/// The carousel in which boards are equipped and levelled.
class BoardShop : public Component {
public:
    /// Rebuilds the carousel with the owned boards first.
    void UpdateOrder();
    /// Moves to the board of that index.
    void SetCurrentIndex(int boardIndex);
};
