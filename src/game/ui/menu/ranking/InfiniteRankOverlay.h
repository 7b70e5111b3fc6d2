#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Label;
class RankListItem;

/// This week's ranking of the endless stage, as the backend knows it.
class InfiniteRankOverlay : public Component {
public:
    struct Entry {
        int rank = 0;
        int score = 0;
        std::string userName;
        std::string userId;
    };

    Ref<Label> MyScoreText;
    std::vector<Ref<RankListItem>> RankListItems;
    Ref<Label> TimeText;

    /// Asks for the ranking. Until it comes, the rows keep what they show.
    void SetRankData();
    /// Shows the backend's reply.
    void ShowRanking(const std::string& json);
    void SetRankListItem(RankListItem& listItem, const Entry& entry, const std::string& userID);
    static std::string GetUsername(const Entry& entry);

private:
    Routine printRemainTime(int weekCount, int64_t endDateTime);

    RoutineHandle handler;  // of the week's timer
};
