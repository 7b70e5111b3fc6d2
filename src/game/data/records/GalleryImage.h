#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/records/GalleryImagePiece.h"

/// A painting of a chapter, which pays a reward once all its pieces are found.
struct GalleryImage {
    enum class REWARD_TYPE { COIN, JEWEL };
    static constexpr int kUnknownYear = 9999;

    int ID = 0;          // position in the chapter's `galleryImageList`
    std::string name;    // language key
    std::string artist;  // language key
    int year = 0;        // negative before the common era
    REWARD_TYPE rewardType = REWARD_TYPE::COIN;
    int rewardAmount = 0;
    bool isRewardGot = false;
    std::string imagePath;  // below "Gallery/"
    std::vector<std::shared_ptr<GalleryImagePiece>> pieceList;

    bool IsComplete() const;
    /// Copies `ID` into every piece.
    void SetPieceID();
    /// A copy with pieces of its own, which later finds leave alone.
    std::shared_ptr<GalleryImage> Snapshot() const;
};
