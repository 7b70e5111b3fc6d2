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

std::vector<std::shared_ptr<Chapter>> Chapters(std::string_view text);
/// Names the levels after `Chapter::chapterArray`.
std::vector<std::shared_ptr<ChapterLevel>> Levels(std::string_view text);
std::vector<std::shared_ptr<BoardData>> Boards(std::string_view text);
/// Needs the character-level table.
std::vector<std::shared_ptr<CharacterData>> Characters(std::string_view text);

}  // namespace RecordParsing
