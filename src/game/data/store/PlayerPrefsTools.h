#pragma once

#include <memory>
#include <string>

struct BoardData;

/// Carries the board last won in the lottery to its presentation. Not stored.
struct PlayerPrefsTools {
    static inline std::string UnLockBoardName;  // the name of its icon
    static inline std::shared_ptr<BoardData> UnLockBoardData;
};
