#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/records/BoardData.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/CharacterData.h"

/// Turns the text of a stored list into records that the game can run on, with the fix-ups of every load.
/// Each throws `JsonHelper::Error` for a text that is no list of records at all.
namespace RecordParsing {

/// A stored list of records that an authored table seeds, merged into that table by identity: the authored records in
/// the authored order, each with the player's own part (what play changes in it) of the stored record of its
/// identity, and the authored values for the rest. So a save written before a record was authored, or after one was
/// retired, keeps what it can, and a record that cannot be read costs only itself.
template <class Record>
struct Merged {
    std::vector<std::shared_ptr<Record>> records;
    /// For each place of the stored list, the place in `records` of its record's identity; -1 where the identity could
    /// not be read or the table lacks it. The player record's selections are places of the stored lists.
    std::vector<int> places;
    /// Stored records that could not be read, of an identity that the table lacks, whose progress does not fit the
    /// authored record, or of an identity that a record with as much progress has too.
    int dropped = 0;
    /// Of those, the readable ones of an identity that the table lacks: records retired from the game.
    int retired = 0;
    /// Authored records that the stored list lacked, or held only in a record that was dropped.
    int added = 0;
};

Merged<Chapter> Chapters(std::string_view text);
/// Names the levels after `Chapter::chapterArray`.
Merged<ChapterLevel> Levels(std::string_view text);
Merged<BoardData> Boards(std::string_view text);
/// Needs the character-level table.
Merged<CharacterData> Characters(std::string_view text);

}  // namespace RecordParsing
