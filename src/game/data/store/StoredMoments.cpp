#include "game/data/store/StoredMoments.h"

#include <algorithm>

#include "engine/base/ParseNumber.h"
#include "engine/base/Time.h"
#include "engine/storage/Prefs.h"
#include "game/data/json/JsonHelper.h"
#include "game/data/records/AdBox.h"
#include "game/data/store/PrefsKey.h"

namespace Kestrow::StoredMoments {
namespace {

constexpr const char* kLatestKey = "Ru_LatestMoment";
/// The furthest moment that the clock has shown, which no set back moves.
constexpr const char* kFurthestKey = "Ru_FurthestMoment";
/// How often the latest moment is stored while the game runs: a kill loses at most this much of a set back.
constexpr int64_t kNoteEvery = 10'000;  // ms

/// The moments stored as decimal texts; other values ("0", "-1") say that none is stored.
constexpr const char* kMomentKeys[]{PrefsKey::TURNTABLE_REWARD_COUNT_DOWN, PrefsKey::TURNTABLE_COUNT_DOWN,
                                    PrefsKey::FREE_COINS_LUCK_DRAW, PrefsKey::QUIT_GAME,
                                    PrefsKey::SKATEBOARD_DRAW_TIME};

struct Watch {
    int64_t latest = 0;    // ms
    int64_t furthest = 0;  // ms
    /// The stored text of `latest` as last written or read here; another one means that the store was opened anew.
    std::string stored;
    int64_t setBack = 0;  // ms, so far
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

void Store(Watch& watch) {
    watch.stored = std::to_string(watch.latest);
    Prefs::SetString(kLatestKey, watch.stored);
    Prefs::SetString(kFurthestKey, std::to_string(watch.furthest));
}

void MoveMoments(int64_t by) {
    for (const char* key : kMomentKeys) {
        const std::optional<int64_t> moment = Read(Prefs::GetString(key));
        if (moment && *moment > 0) Prefs::SetString(key, std::to_string(std::max<int64_t>(*moment + by, 1)));
    }
    for (int type = 0; type < AdBox::kTypeCount; ++type) {
        const std::string key = PrefsKey::VOSK_ADBOX_DATA + std::to_string(type);
        const std::string text = Prefs::GetString(key);
        if (text.empty()) continue;
        try {
            auto box = JsonHelper::Deserialize<AdBox>(text);
            box.startDate += by;
            box.endDate += by;
            Prefs::SetString(key, JsonHelper::Serialize(box));
        } catch (const JsonHelper::Error&) {
            // Set aside when the boxes are loaded.
        }
    }
}

}  // namespace

void FollowClock() {
    Watch& watch = TheWatch();
    const int64_t now = WallClock::Now();
    if (const std::string stored = Prefs::GetString(kLatestKey); stored != watch.stored) {
        watch.stored = stored;
        watch.latest = Read(stored).value_or(now);
        watch.furthest = std::max(Read(Prefs::GetString(kFurthestKey)).value_or(0), watch.latest);
    }
    watch.furthest = std::max(watch.furthest, now);
    if (now < watch.latest) {
        MoveMoments(now - watch.latest);
        watch.setBack += now - watch.latest;
        watch.latest = now;
        return Store(watch);
    }
    watch.latest = now;
    if (now - Read(watch.stored).value_or(0) >= kNoteEvery) Store(watch);
}

void Note() {
    FollowClock();
    Store(TheWatch());
}

std::optional<int64_t> Read(std::string_view text) {
    const std::optional<int64_t> moment = ParseNumber<int64_t>(text);
    if (!moment || !InRange(*moment)) return std::nullopt;
    return moment;
}

int64_t Furthest() {
    FollowClock();
    return TheWatch().furthest;
}

int64_t SetBackSoFar() {
    return TheWatch().setBack;
}

}  // namespace Kestrow::StoredMoments
