#include "game/core/platform/EventLogManager.h"

#include "engine/base/Format.h"
#include "game/data/GameDataManager.h"

void EventLogManager::SendEventLog(std::string_view eventName, const std::vector<LogParam>& parameters) {
    // Reporting must not change the game, so it never brings a data manager into being.
    if (const auto* data = Kestrow::GameDataManager::Existing())
        Log::Info(Format("totalCoin+++++:{0}", data->totalCoin()));
}
