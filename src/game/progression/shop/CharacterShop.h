#pragma once

#include "engine/scene/Component.h"

/// The carousel in which riders are bought, equipped and levelled.
class CharacterShop : public Component {
public:
    void SetCurrentIndex(int position);
};
