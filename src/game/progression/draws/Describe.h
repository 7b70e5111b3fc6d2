#pragma once

#include "engine/scene/Component.h"

class Label;

/// The name and the values of the board last won in the lottery.
class Describe : public Component {
public:
    Ref<Label> boardName;
    Ref<Label> m_txtLv, m_txtCoin, m_txtRentalCoin;

    void OnEnable() override;
};
