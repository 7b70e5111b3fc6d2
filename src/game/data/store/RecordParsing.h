#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/records/BoardData.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/CharacterData.h"

/// Turns the text of a stored list into records that the game can run on, with the fix-ups of every load.
/// Each throws `JsonHelper::Error` for a text that is no list at all, or an empty one.
namespace RecordParsing {

/// A stored record that a merge left out, and why.
struct Dropped {
    std::optional<int> id;  // none where it could not be read
    std::string why;
    /// Of an identity that the table no longer has: the save is sound, the game has changed.
    bool retired = false;
};

/// A stored list of records that an authored table seeds, merged into that table by identity: the authored records in
/// the authored order, each with the player's own part (what play changes in it) of the stored records of its
/// identity, and the authored values for the rest. So a save written before a record was authored, or after one was
/// retired, keeps what it can, and what cannot be read costs only itself.
template <class Record>
struct Merged {
    std::vector<std::shared_ptr<Record>> records;
    /// For each place of the stored list, the place in `records` of its record's identity; -1 where the identity could
    /// not be read or the table lacks it. The player record's selections are places of the stored lists.
    std::vector<int> places;
    /// Stored records whose identity could not be read or the table lacks, or whose progress does not fit the
    /// authored record. Two records of one identity are one, with the progress of both.
    std::vector<Dropped> dropped;
    /// Values of the player's part that could not be read, and read as a new save holds them; by record and path.
    std::vector<std::string> unreadable;
    /// The merge changed what the stored list holds of the player's: records dropped, added, joined or at other
    /// places, or values that could not be read or were brought down to what the table allows. Authored values that
    /// differ are taken from the table at every load, and change nothing.
    bool changed = false;

    /// What could not be read, or does not fit: the save is damaged.
    bool Damaged() const {
        return !unreadable.empty() || std::ranges::any_of(dropped, [](const Dropped& drop) { return !drop.retired; });
    }
    bool Retired() const { return std::ranges::any_of(dropped, &Dropped::retired); }
};

Merged<Chapter> Chapters(std::string_view text);
/// Names the levels after `Chapter::chapterArray`.
Merged<ChapterLevel> Levels(std::string_view text);
Merged<BoardData> Boards(std::string_view text);
/// Needs the character-level table.
Merged<CharacterData> Characters(std::string_view text);

}  // namespace RecordParsing
