#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/records/BoardData.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/CharacterData.h"

/// Turns the text of a stored list into records that the game can run on, with the fix-ups of every load.
/// Each throws `JsonHelper::Error` for a text that it could not run on.
namespace RecordParsing {

/// A stored list of records that an authored table seeds, merged into that table by identity: the authored records in
/// the authored order, each with the player's own part (what play changes in it) of the stored record of its
/// identity, and the authored values for the rest. So a save written before a record was authored, or after one was
/// retired, keeps what it can.
template <class Record>
struct Merged {
    std::vector<std::shared_ptr<Record>> records;
    /// Stored records of an identity that the table lacks, second ones of an identity, and ones whose progress does
    /// not fit the authored record.
    int dropped = 0;
    /// Authored records that the stored list lacked.
    int added = 0;
};

std::vector<std::shared_ptr<Chapter>> Chapters(std::string_view text);
/// Names the levels after `Chapter::chapterArray`.
Merged<ChapterLevel> Levels(std::string_view text);
Merged<BoardData> Boards(std::string_view text);
/// Needs the character-level table.
Merged<CharacterData> Characters(std::string_view text);

}  // namespace RecordParsing
