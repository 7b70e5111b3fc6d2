#include "game/data/store/RecordParsing.h"

#include <tuple>

#include "engine/base/Log.h"
#include "game/data/json/JsonHelper.h"
#include "game/data/records/FindRecord.h"
#include "game/data/records/GalleryImage.h"
#include "game/data/records/GalleryImagePiece.h"
#include "game/data/store/DataManager.h"
#include "game/data/store/PrefsKey.h"
#include "game/data/tables/TableAsset.h"
#include "game/data/tables/TableManager.h"

namespace RecordParsing {
namespace {

constexpr int kGoalDistance = 1500;  // metres, in every chapter

void Require(bool holds, const char* otherwise) {
    if (!holds) throw JsonHelper::Error(otherwise);
}

// For each kind of record: whether the player's part of a stored record fits the authored one, how much progress it
// holds (of two records of one identity the one with more is kept), and the copying of that part into the authored
// record.

bool Fits(const Chapter&, const Chapter&) {
    return true;
}

auto Progress(const Chapter& chapter) {
    return std::tuple(chapter.isPurchased, chapter.highDistance, chapter.highScore);
}

/// The paintings and their pieces are matched by their identities too.
void KeepProgress(Chapter& chapter, const Chapter& stored) {
    chapter.isPurchased = stored.isPurchased;
    chapter.chapterBestScore = stored.chapterBestScore;
    chapter.highDistance = stored.highDistance;
    chapter.highScore = stored.highScore;
    for (const auto& painting : chapter.galleryImageList) {
        const auto storedPainting = FindRecord(stored.galleryImageList, &GalleryImage::ID, painting->ID);
        if (!storedPainting) continue;
        painting->isRewardGot = storedPainting->isRewardGot;
        for (const auto& piece : painting->pieceList) {
            const auto storedPiece = FindRecord(storedPainting->pieceList, &GalleryImagePiece::pieceID, piece->pieceID);
            if (storedPiece) piece->isCollected = storedPiece->isCollected;
        }
    }
}

bool Fits(const ChapterLevel&, const ChapterLevel&) {
    return true;
}

auto Progress(const ChapterLevel& level) {
    return std::tuple(level.isPass, level.stars);
}

/// Every load unlocks a level; what the player unlocked is stored under keys of its own.
void KeepProgress(ChapterLevel& level, const ChapterLevel& stored) {
    level.stars = stored.stars;
    level.isPass = stored.isPass;
}

bool Fits(const BoardData&, const BoardData& stored) {
    return stored.level >= 1;
}

auto Progress(const BoardData& board) {
    return std::tuple(board.isBuy, board.level);
}

/// A level beyond the board's highest, which no level-up reaches, is brought down to it. The price, the coin multiplier
/// and the earning follow from the level.
void KeepProgress(BoardData& board, const BoardData& stored) {
    board.isBuy = stored.isBuy;
    board.level = std::min(stored.level, board.MaxLevel);
    board.levelCoinReward = stored.levelCoinReward;
    if (board.level != stored.level) {
        Log::Warning(Format("The stored board {0} at level {1} is brought to its highest, {2}", board.ID, stored.level,
                            board.level));
    }
}

/// No level-up raises a rider beyond `maxLevel`.
int ReachableLevel(int level) {
    return std::min(level, CharacterData::maxLevel);
}

bool Fits(const CharacterData& character, const CharacterData& stored) {
    return TableManager::Instance().GetCharacterLevelByID(character.ID, ReachableLevel(stored.level)) != nullptr;
}

auto Progress(const CharacterData& character) {
    return std::tuple(character.isBuy, character.level);
}

/// A rider raised above his authored level has the values of the row of his level, as each level-up leaves them; a
/// level beyond the highest that a level-up reaches is brought down to it.
void KeepProgress(CharacterData& character, const CharacterData& stored) {
    character.isBuy = stored.isBuy;
    const int level = ReachableLevel(stored.level);
    if (level != stored.level) {
        Log::Warning(Format("The stored rider {0} at level {1} is brought to his highest, {2}", character.ID,
                            stored.level, level));
    }
    if (level == character.level) return;
    character.level = level;
    Kestrow::DataManager::UpdateCharacterInfo(character);
}

/// The identity of a kind of record, by member and by its stored name.
template <class Record>
struct Identity {
    int Record::*member;
    const char* name;
};

/// Merges the stored records of `text` into `authored`, the rows of the table `table`, by `identity`.
template <class Record>
Merged<Record> MergeById(std::string_view text, std::vector<std::shared_ptr<Record>> authored, const char* table,
                         Identity<Record> identity) {
    Merged<Record> merged{.records = std::move(authored)};
    const auto drop = [&](std::optional<int> id, std::string_view why) {
        Log::Warning(Format("A stored record of {0} {1} is dropped: {2}", table, id ? std::to_string(*id) : "?", why));
        ++merged.dropped;
    };
    // The stored record whose progress each authored record takes, if any.
    std::vector<std::shared_ptr<Record>> chosen(merged.records.size());
    const std::vector<std::string> elements = JsonHelper::Elements(text);
    Require(!elements.empty(), "the list is empty");
    for (const std::string& element : elements) {
        std::shared_ptr<Record> stored;
        std::string unreadable;
        try {
            stored = JsonHelper::Deserialize<std::shared_ptr<Record>>(element);
        } catch (const JsonHelper::Error& error) {
            unreadable = error.what();
        }
        const std::optional<int> id =
            stored ? *stored.*identity.member : JsonHelper::IntegerMember(element, identity.name);
        const auto found =
            std::ranges::find(merged.records, id, [&](const auto& row) { return *row.*identity.member; });
        const int at = found == merged.records.end() ? -1 : static_cast<int>(found - merged.records.begin());
        merged.places.push_back(at);
        if (!stored) {
            drop(id, "it cannot be read: " + unreadable);
        } else if (at < 0) {
            drop(id, "the table has no such record");
            ++merged.retired;
        } else if (!Fits(*merged.records[at], *stored)) {
            drop(id, "its progress does not fit the table");
        } else if (!chosen[at]) {
            chosen[at] = std::move(stored);
        } else {
            drop(id, "another record of that identity is kept");
            if (Progress(*stored) > Progress(*chosen[at])) chosen[at] = std::move(stored);
        }
    }
    for (size_t at = 0; at < chosen.size(); ++at) {
        if (chosen[at]) {
            KeepProgress(*merged.records[at], *chosen[at]);
        } else {
            ++merged.added;
        }
    }
    return merged;
}

template <class Record>
std::vector<std::shared_ptr<Record>> Authored(const char* table) {
    return TableAsset::Rows<std::shared_ptr<Record>>(table);
}

}  // namespace

Merged<Chapter> Chapters(std::string_view text) {
    const char* table = Kestrow::PrefsKey::VOSK_CHAPTER_DATA;
    auto merged = MergeById(text, Authored<Chapter>(table), table, Identity<Chapter>{&Chapter::chapterID, "chapterID"});
    Require(merged.records.size() == Chapter::kCount, "expected eight chapters");
    for (const auto& chapter : merged.records) {
        Require(chapter->chapterID >= 0 && chapter->chapterID < Chapter::kCount, "a chapter is not one of the eight");
        chapter->isInfinityMode = false;
        chapter->goalDistance = kGoalDistance;
    }
    return merged;
}

Merged<ChapterLevel> Levels(std::string_view text) {
    const char* table = Kestrow::DataManager::kLevelTable;
    auto merged =
        MergeById(text, Authored<ChapterLevel>(table), table, Identity<ChapterLevel>{&ChapterLevel::id, "id"});
    for (const auto& level : merged.records) {
        Require(level->levelMap >= 1 && level->levelMap <= std::ssize(Chapter::chapterArray), "a level has no chapter");
        level->isUnLuck = true;
        level->LevleID = level->id;
        level->chapterID = level->levelMap - 1;
        level->chapterName = Chapter::chapterArray[level->chapterID]->chapterName;
    }
    return merged;
}

Merged<BoardData> Boards(std::string_view text) {
    const char* table = Kestrow::PrefsKey::VOSK_BOARD_DATA;
    auto authored = Authored<BoardData>(table);
    std::ranges::stable_sort(authored, {}, &BoardData::ID);
    auto merged = MergeById(text, std::move(authored), table, Identity<BoardData>{&BoardData::ID, "ID"});
    const std::vector<BoardTable>& rows = TableManager::Instance().boardTables;
    for (const auto& board : merged.records) {
        Require(Indexes(board->index, rows) && !board->prefabPath.empty(), "a board is not one of the table's");
        Require(board->c > 1, "a board has no price");
        board->Recalculate();
    }
    return merged;
}

Merged<CharacterData> Characters(std::string_view text) {
    const char* table = Kestrow::PrefsKey::VOSK_CHARACTER_DATA;
    auto merged =
        MergeById(text, Authored<CharacterData>(table), table, Identity<CharacterData>{&CharacterData::ID, "ID"});
    for (const auto& character : merged.records) {
        const CharacterLevelTable* row = character->GetNextLevelInfo();
        Require(row && !character->prefabPath.empty(), "a character is not one of the table's");
        Require(character->abilityTable.size() == row->Abilitys.size() &&
                    Indexes(character->index, character->abilityType) &&
                    Indexes(character->index, character->abilityValuePerLevel) &&
                    Indexes(character->index, character->abilityTable),
                "a character lacks his abilities");
    }
    return merged;
}

}  // namespace RecordParsing
