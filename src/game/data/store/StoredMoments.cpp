#include "game/data/store/StoredMoments.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/ParseNumber.h"
#include "engine/base/Time.h"
#include "engine/storage/Prefs.h"
#include "game/data/json/JsonHelper.h"
#include "game/data/records/AdBox.h"
#include "game/data/store/PrefsKey.h"

namespace Kestrow::StoredMoments {
namespace {

constexpr const char* kLatestKey = "Ru_LatestMoment";
/// The latest moment, and as much again as the clock was set back and has not come forward since.
constexpr const char* kFurthestKey = "Ru_FurthestMoment";
/// How often the latest moment is stored while the game runs: a kill loses at most this much of a set back.
constexpr int64_t kNoteEvery = 10'000;  // ms
/// A smaller gap between the clock and real time is the frames' own, and no move; smaller moves add up until they reach
/// it.
constexpr int64_t kLeastMove = 1'000;  // ms

/// The moments stored as decimal texts; other values ("0", "-1") say that none is stored.
constexpr const char* kMomentKeys[]{PrefsKey::TURNTABLE_REWARD_COUNT_DOWN, PrefsKey::TURNTABLE_COUNT_DOWN,
                                    PrefsKey::FREE_COINS_LUCK_DRAW, PrefsKey::QUIT_GAME,
                                    PrefsKey::SKATEBOARD_DRAW_TIME};

struct Watch {
    int64_t latest = 0;  // ms
    /// How far the clock was set back and has not come forward since, in ms: what the next moves forward give back.
    int64_t owed = 0;
    /// The clock and real time, in ms, when the clock's last move was taken: the clock should have gone on with real
    /// time since.
    int64_t clockAtMove = 0;
    int64_t realAtMove = 0;
    /// The stored text of `latest` as last written or read here; another one means that the store was opened anew.
    std::string stored;
    int64_t moved = 0;  // ms, so far
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

void Store(Watch& watch) {
    watch.stored = std::to_string(watch.latest);
    Prefs::SetString(kLatestKey, watch.stored);
    Prefs::SetString(kFurthestKey, std::to_string(watch.latest + watch.owed));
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
    const int64_t real = Time::RealMilliseconds();
    if (const std::string stored = Prefs::GetString(kLatestKey); stored != watch.stored) {
        // The time since the latest moment stored is not known: all that the clock shows beyond it is a move.
        watch.stored = stored;
        watch.latest = Read(stored).value_or(now);
        watch.owed = std::max<int64_t>(Read(Prefs::GetString(kFurthestKey)).value_or(0) - watch.latest, 0);
        watch.clockAtMove = watch.latest;
        watch.realAtMove = real;
    }
    watch.latest = now;
    const int64_t move = now - watch.clockAtMove - (real - watch.realAtMove);
    if (std::abs(move) >= kLeastMove) {
        watch.clockAtMove = now;
        watch.realAtMove = real;
        const int64_t by = watch.owed - std::max<int64_t>(watch.owed - move, 0);
        if (by != 0) {
            MoveMoments(by);
            watch.owed -= by;
            watch.moved += by;
            return Store(watch);
        }
    }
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
    return TheWatch().latest + TheWatch().owed;
}

int64_t MovedSoFar() {
    return TheWatch().moved;
}

}  // namespace Kestrow::StoredMoments
