#include "game/progression/offers/TimeAway.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/storage/Prefs.h"
#include "game/data/store/DataManager.h"
#include "game/data/store/StoredMoments.h"

namespace {

using Kestrow::DataManager;
namespace StoredMoments = Kestrow::StoredMoments;

constexpr const char* kUnpaidKey = "Ru_UnpaidTimeAway";
constexpr const char* kPresent = "0";  // as the quit moment

void StoreUnpaid(int64_t milliseconds) {
    Prefs::SetInt(kUnpaidKey, static_cast<int>(std::clamp<int64_t>(milliseconds, 0, TimeAway::kMost)));
}

}  // namespace

int64_t TimeAway::Unpaid() {
    return std::clamp<int64_t>(Prefs::GetInt(kUnpaidKey), 0, kMost);
}

void TimeAway::MarkPaid(int64_t milliseconds) {
    StoreUnpaid(Unpaid() - milliseconds);
}

void TimeAway::Leave() {
    // A game that is closed in the background was left when it went there. The moment moves with the clock, as the
    // other stored ones do, so that only time beyond the furthest moment seen counts as time away.
    if (DataManager::getQuitGame() == kPresent) DataManager::setQuitGame(std::to_string(WallClock::Now()));
}

void TimeAway::Return() {
    const std::string stored = DataManager::getQuitGame();
    if (stored == kPresent) return;
    Log::Info("QuitGame  :" + stored);
    DataManager::setQuitGame(kPresent);
    const int64_t left = StoredMoments::Read(stored).value_or(0);
    if (left > 0 && WallClock::Now() - left > kLeast) StoreUnpaid(Unpaid() + WallClock::Now() - left);
}
