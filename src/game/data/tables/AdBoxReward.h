#pragma once

/// A row of "RewardAdBox": what a reward box shows when opened.
struct AdBoxReward {
    int ID = 0;
    int type = 0;  // an `AdBox::AdBoxType`
    int coin = 0;  // replaced by the amount drawn at the opening
    int jewel = 0;
    int boardIndex = 0;      // -1 for none
    int characterIndex = 0;  // -1 for none
};
