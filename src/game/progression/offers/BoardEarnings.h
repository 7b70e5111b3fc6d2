#pragma once

#include "game/data/records/BoardData.h"

/// The coins a second that the owned boards earn together.
inline float OwnedBoardEarnings() {
    float sum = 0;
    for (const auto& board : BoardData::boardArray) sum += board->isBuy ? board->perEarning : 0;
    return sum;
}
