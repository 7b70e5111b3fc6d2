#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/data/json/JsonMembers.h"

struct Chapter;

/// The player record: what is selected and equipped. A selection is a place in its list, or a chapter's identity.
struct UserData {
    /// A selection of nothing, outside every list: the start-up takes it for one out of range.
    static constexpr int kNone = -1;

    std::string userID;
    std::string userName;
    int selectChapterID = 0;  // a chapter's identity
    int selectedBoardIndex = 0;
    int selectedLevelIndex = 0;
    int optionalMaxLevel = 0;  // list position of the furthest level opened
    int selectedCharacterIndex = 0;
    bool isPlayingPurchasedChapter = false;  // false when a video paid for the run
    int startChapterID = 0;
    std::optional<std::map<std::string, int>> virtualGoods;
    /// The mission slots of each chapter as the backend returned them; none until it has answered.
    std::optional<JsonMembers> achievements;

    /// In a scene started on its own this is the stand-alone manager's first chapter.
    std::shared_ptr<Chapter> GetSelectedChapter() const;
};
