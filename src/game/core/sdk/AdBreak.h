#pragma once

#include "game/core/sdk/SDKManager.h"

/// Asks for a banner and an interstitial, as the screens do whenever one gives way to another.
inline void RequestAdBreak() {
    SDKManager::Instance().ShowBanner("0");
    SDKManager::Instance().ShowInters();
}
