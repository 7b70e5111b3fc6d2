#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

class Label;

/// The panel that pays what the owned boards earned during the unpaid `TimeAway`.
class OfflineRevenue : public Component {
public:
    Ref<Label> CoinText;
    Ref<Label> TimeText;

    static std::string setCoinString(int64_t coin);
    void Receive() { Pay(1); }
    /// Pays twice the coins for a video.
    void DoubleReceive();

    void OnEnable() override;

private:
    void Pay(int multiple);

    int64_t offeredTime = 0;  // ms
    int64_t totalProfit = 0;
};
