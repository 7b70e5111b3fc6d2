/*
 * Copies records deeply and joins two copies of one record so that the first keeps the better
 * progress. Both work downwards, from chapter to painting to piece. Joining changes only the first
 * argument.
 */
#include "game/data/records/Copies.h"

#include <algorithm>
#include <utility>

#include "game/data/records/BoardData.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/CharacterData.h"
#include "game/data/records/GalleryImage.h"
#include "game/data/records/GalleryImagePiece.h"

namespace Copies {

std::shared_ptr<GalleryImage> Of(const GalleryImage& painting) {
    auto copy = std::make_shared<GalleryImage>(painting);
    // The copied list still points at the original pieces; each is replaced by its own copy, or
    // reading into the copy would change the original record.
    for (auto& piece : copy->pieceList) piece = std::make_shared<GalleryImagePiece>(*piece);
    return copy;
}

std::shared_ptr<Chapter> Of(const Chapter& chapter) {
    auto copy = std::make_shared<Chapter>(chapter);
    for (auto& painting : copy->galleryImageList) painting = Of(*painting);
    return copy;
}

void Join(GalleryImagePiece& piece, const GalleryImagePiece& other) {
    piece.isCollected = piece.isCollected || other.isCollected;
}

void Join(GalleryImage& painting, const GalleryImage& other) {
    painting.isRewardGot = painting.isRewardGot || other.isRewardGot;
    // Pieces are matched by place, not by ID; `at` throws if the other copy has fewer.
    for (size_t at = 0; at < painting.pieceList.size(); ++at) Join(*painting.pieceList[at], *other.pieceList.at(at));
}

void Join(Chapter& chapter, const Chapter& other) {
    chapter.isPurchased = chapter.isPurchased || other.isPurchased;
    chapter.chapterBestScore = std::max(chapter.chapterBestScore, other.chapterBestScore);
    chapter.highDistance = std::max(chapter.highDistance, other.highDistance);
    chapter.highScore = std::max(chapter.highScore, other.highScore);
    for (size_t at = 0; at < chapter.galleryImageList.size(); ++at) {
        Join(*chapter.galleryImageList[at], *other.galleryImageList.at(at));
    }
}

void Join(ChapterLevel& level, const ChapterLevel& other) {
    level.isPass = level.isPass || other.isPass;
    level.stars = std::max(level.stars, other.stars);
}

void Join(BoardData& board, const BoardData& other) {
    // Pairs compare ownership first: an owned board of level 2 beats one of level 9 that is not
    // owned. On a tie the first copy stays. Level and reward are then taken together, never mixed
    // from both copies.
    if (std::pair(other.isBuy, other.level) <= std::pair(board.isBuy, board.level)) return;
    board.isBuy = other.isBuy;
    board.level = other.level;
    board.levelCoinReward = other.levelCoinReward;
}

void Join(CharacterData& character, const CharacterData& other) {
    if (std::pair(other.isBuy, other.level) <= std::pair(character.isBuy, character.level)) return;
    character.isBuy = other.isBuy;
    character.level = other.level;
}

}  // namespace Copies
