#pragma once

#include <memory>

struct BoardData;
struct Chapter;
struct ChapterLevel;
struct CharacterData;
struct GalleryImage;
struct GalleryImagePiece;

/// Copies of one record of the player's, as a save may hold them: two stored records of one identity, two entries of
/// one painting or piece in a record, or the values of a member given twice in one object. Each is joined into the
/// first by one rule, at whatever depth it stands, and the progress of both is kept.
namespace Copies {

/// A copy that reading into leaves `record` whole: of a chapter or painting, with paintings and pieces of its own,
/// whose links to their paintings are as they were.
template <class Record>
std::shared_ptr<Record> Of(const Record& record) {
    return std::make_shared<Record>(record);
}
std::shared_ptr<GalleryImage> Of(const GalleryImage& painting);
std::shared_ptr<Chapter> Of(const Chapter& chapter);

// Passed, bought, collected or rewarded if either is, and the higher of each count of stars, distance and score. Both
// are copies of one authored record, so their paintings and pieces stand at the same places.
void Join(GalleryImagePiece& piece, const GalleryImagePiece& other);
void Join(GalleryImage& painting, const GalleryImage& other);
void Join(Chapter& chapter, const Chapter& other);
void Join(ChapterLevel& level, const ChapterLevel& other);
/// A level is progress only with its ownership: the owned copy, then the one of the higher level, holds, and the coins
/// of a level-up go with its level.
void Join(BoardData& board, const BoardData& other);
/// As a board: the owned copy, then the one of the higher level.
void Join(CharacterData& character, const CharacterData& other);

}  // namespace Copies
