/*
 * Fetches the endless stage's ranking and lays the JSON reply out over a fixed set of rows.
 * `SetRankData` sends the request and its callback hands the text to `ShowRanking`. That picks one
 * of two layouts by `scoreExist`, fills the rows and starts the week's timer anew. Rows without an
 * entry show dashes.
 */
#include "game/ui/menu/ranking/InfiniteRankOverlay.h"

#include <nlohmann/json.hpp>

#include "engine/routine/Scheduler.h"
#include "engine/ui/Label.h"
#include "game/core/language/Tr.h"
#include "game/core/text/KestrowUtil.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/GameDataManager.h"
#include "game/ui/menu/ranking/RankListItem.h"

namespace {

using Json = nlohmann::json;
using Entry = InfiniteRankOverlay::Entry;
/// By row; a row may stay empty.
using Rows = std::vector<std::optional<Entry>>;

constexpr int kPodium = 3;
constexpr const char* kNothing = "-";

Rows EntriesAt(const Json& reply, const char* path) {
    Rows entries;
    // A missing path gives an empty array and a missing field its default, so an incomplete reply
    // yields fewer or emptier entries.
    for (const Json& entry : reply.value(Json::json_pointer(path), Json::array())) {
        entries.push_back(Entry{entry.value("rank", 0), entry.value("score", 0), entry.value("userName", ""),
                                entry.value("userId", "")});
    }
    return entries;
}

/// The podium, then the player's neighbours.
Rows RowsWithScore(const Json& reply) {
    Rows rows = EntriesAt(reply, "/data/first");
    // Neighbours on the podium are left out, as they are in the rows already: for a player ranked
    // 3 with neighbours 2, 3 and 4, only 4 is added.
    std::ranges::copy_if(EntriesAt(reply, "/data/data"), std::back_inserter(rows),
                         [](const auto& entry) { return entry->rank > kPodium; });
    return rows;
}

/// The podium, then the hundredth and the thousandth.
Rows RowsWithoutScore(const Json& reply) {
    Rows rows = EntriesAt(reply, "/data/top3And100/first");
    // Padded or cut to three, so that the hundredth is at index 3 and the thousandth at index 4
    // even if the podium is short.
    rows.resize(kPodium);
    for (const char* path : {"/data/top3And100/data", "/data/thousand/data"}) {
        const Rows entries = EntriesAt(reply, path);
        // An empty row holds the place when nobody has that rank yet, which keeps the next one
        // from moving up.
        rows.push_back(entries.empty() ? std::nullopt : entries.front());
    }
    return rows;
}

}  // namespace

void InfiniteRankOverlay::SetRankData() {
    Kestrow::GameDataManager::Instance().GetInfinityLeaderboard(
        {*this, [this](const std::string& json) { ShowRanking(json); }});
}

void InfiniteRankOverlay::ShowRanking(const std::string& json) {
    // Throws if the text is not valid JSON, before any row is touched.
    const Json reply = Json::parse(json);
    Rows rows = reply.value("scoreExist", false) ? RowsWithScore(reply) : RowsWithoutScore(reply);
    // Matches the rows to the labels on screen: surplus entries are dropped and missing ones
    // become empty.
    rows.resize(RankListItems.size());

    // Stays a dash unless one of the shown rows turns out to be the player's own.
    MyScoreText->text = kNothing;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Clears what an earlier reply left, including the highlight, before the row is filled.
        RankListItems[i]->SetText(kNothing, kNothing, kNothing, false);
        if (rows[i]) SetRankListItem(*RankListItems[i], *rows[i], reply.value("userID", ""));
    }
    // The timer never ends by itself, so an earlier one would go on writing to the same label.
    handler.Stop();
    handler = Scheduler::Run(*this, printRemainTime(reply.value("weekCount", 0), reply.value("weekEnd", int64_t{0})));
    TimeText->Object().SetActive(true);
}

void InfiniteRankOverlay::SetRankListItem(RankListItem& listItem, const Entry& entry, const std::string& userID) {
    const bool own = entry.userId == userID;
    if (own) MyScoreText->text = AmountText(entry.score);
    listItem.SetText(AmountText(entry.rank), GetUsername(entry), AmountText(entry.score), own);
}

std::string InfiniteRankOverlay::GetUsername(const Entry& entry) {
    // A nameless user with the ID "a1b2c3" becomes "Guesta1b2"; an ID shorter than four characters
    // is used whole.
    return entry.userName.empty() ? "Guest" + entry.userId.substr(0, 4) : entry.userName;
}

Routine InfiniteRankOverlay::printRemainTime(int weekCount, int64_t endDateTime) {
    // Runs until the handle is stopped or the owner ends it, working out the remaining time afresh
    // each second.
    for (;;) {
        TimeText->text = Tr("WEEK {0} ( {1} )", weekCount, KestrowUtil::GetRemainTimeAndDays(endDateTime));
        co_await Seconds(1);
    }
}
