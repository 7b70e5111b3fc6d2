/*
 * Answers backend events from the request itself, bundled catalogues and saved preferences, and
 * hands each reply over after a short delay. Send has Answer choose a handler by the event's name
 * and build the whole reply at once; the scheduler then delivers it. The handlers do not check
 * their JSON themselves: a missing or mistyped field throws, and Answer turns that into a refusal.
 */
#include "device/desktop/LocalBackend.h"

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/routine/Scheduler.h"
#include "engine/storage/Prefs.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kSlots = 3;
constexpr int kCatalogues = 6;
constexpr int kRankedChapter = 7;
constexpr int64_t kWeek = 7 * 24 * 3'600'000LL;    // ms
constexpr int64_t kFirstWeek = 1'767'571'200'000;  // Monday 2026-01-05 UTC

/// The slots come back under the names that the player record files them by.
Json FileMissions(const Json& request) {
    // For chapter 2 the value of "slot1" is filed as "selectedMission1_2". All three slots must be
    // in the request, since at throws on a missing one.
    Json entries = Json::object();
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string name = Format("selectedMission{0}_{1}", slot, request.at("selectedChapter").get<int>());
        entries[name] = request.at(Format("slot{0}", slot));
    }
    return {{"achievements", entries}};
}

/// Each slot draws from its own third of the catalogue, so that no two hold the same mission.
Json PickMission(const Json& request) {
    // Catalogues count from 1 and chapters from 0: chapter 0 reads list 1, and chapter 5 and those
    // after it share list 6.
    const int list = std::min(request.at("selectedChapter").get<int>() + 1, kCatalogues);
    const Json missions =
        Json::parse(Resources::Text(Format("Achievements/TolvaneAchievementList{0}", list)).value_or(""))
            .at("achievements");
    const int row = Random::Int(0, static_cast<int>(missions.size()) / kSlots);
    // The thirds are interleaved: slot index 1 draws from entries 1, 4, 7 and so on, so row 4
    // gives entry 13.
    return {{"achievement", missions.at(row * kSlots + request.at("slotIndex").get<int>())}};
}

// Gives 0 when the ranked chapter has no entry. The score is read as a floating-point number and
// its fraction dropped, so 1234.9 counts as 1234.
int64_t BestScore() {
    for (const Json& chapter : Json::parse(Prefs::GetString("vosk_chapter_data", "[]"))) {
        if (chapter.value("chapterID", 0) == kRankedChapter)
            return static_cast<int64_t>(chapter.value("highScore", 0.0));
    }
    return 0;
}

Json Ranking() {
    const Json player = Json::parse(Prefs::GetString("vosk_player_data", "{}"));
    const auto text = [&player](const char* name) {
        // The contains test must come first, because reading a missing key from a const Json is
        // undefined. A field that is absent or not a string becomes an empty text.
        return player.contains(name) && player[name].is_string() ? player[name] : Json("");
    };
    const int64_t score = BestScore();
    // Weeks count from 1, and a clock set before the first week still gives 1. Ten days in, the
    // week is 2, and its end is the first week's start plus two weeks.
    const int64_t week = std::max<int64_t>(WallClock::Now() - kFirstWeek, 0) / kWeek + 1;

    Json rows = Json::array();
    if (score > 0)
        rows.push_back({{"rank", 1}, {"score", score}, {"userName", text("userName")}, {"userId", text("userID")}});
    const Json lists{{"first", rows}, {"data", rows}};
    // The shape of "data" depends on the score. With one, it holds the lists directly; without
    // one, they lie under "top3And100" beside "thousand", and their rows are empty.
    return {{"scoreExist", score > 0},
            {"userID", text("userID")},
            {"weekCount", week},
            {"weekEnd", kFirstWeek + week * kWeek},
            {"data", score > 0 ? lists : Json{{"top3And100", lists}, {"thousand", {{"data", rows}}}}}};
}

Backend::Reply Refusal(const std::string& reason) {
    return {.ok = false, .json = Json{{"error", reason}}.dump()};
}

Backend::Reply Answer(const std::string& event, const std::string& attributes) {
    try {
        if (event == "SaveAllSelectedMission")
            return {.ok = true, .json = FileMissions(Json::parse(attributes)).dump()};
        if (event == "selectRandomAchievement")
            return {.ok = true, .json = PickMission(Json::parse(attributes)).dump()};
        if (event == "GetInfinityLeaderboard") return {.ok = true, .json = Ranking().dump()};
        return Refusal("This device does not answer " + event);
    } catch (const Json::exception& error) {
        // Bad attributes and damaged saved data both end here, so the caller still gets a reply
        // through its callback.
        return Refusal(error.what());
    }
}

}  // namespace

void LocalBackend::Send(const std::string& event, const std::string& attributes, Callback<const Reply&> done) {
    constexpr float kRoundTrip = 0.05f;  // seconds
    // The reply is built now and captured by value, so what is saved during the delay does not
    // change it. It belongs to the session, which Reset replaces to drop replies still under way.
    Scheduler::CallAfter(*session, kRoundTrip, [done, reply = Answer(event, attributes)] { done(reply); },
                         {.segment = Segment::RealTime});
}
