#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/data/records/GalleryImage.h"

/// The currency of a chapter's price.
enum class BuyType { COIN, JEWEL };

/// One of the eight stages. Its `chapterID` is an identity, not a position: chapter 6 is shown second.
struct Chapter {
    static constexpr int kCount = 8;
    /// The scene of each display position.
    static constexpr std::array<const char*, kCount> sceneNameSorted{"Arctic", "Seoul", "China", "Japan",
                                                                     "Egypt",  "Italy", "Sea",   "Neo City"};
    /// The loaded chapters in display order; empty before the start-up.
    static inline std::vector<std::shared_ptr<Chapter>> chapterArray;

    int chapterID = 0;
    std::string chapterName;
    float chapterBestScore = 0;
    bool isPurchased = false;
    BuyType buyType = BuyType::COIN;
    int price = 0;      // jewels
    int coinPrice = 0;  // coins
    int difficulty = 0;
    std::vector<std::shared_ptr<GalleryImage>> galleryImageList;
    float highDistance = 0;  // metres
    float highScore = 0;
    int goalDistance = 3000;  // metres
    bool isInfinityMode = false;

    /// The display position. Throws for an ID outside 0 to 7.
    int MySortingOrder() const;
    std::string MySceneName() const;
    /// The last chapter is followed by the first.
    int GetNextChapterID() const;
    /// The first chapter is its own predecessor.
    int GetPrevChapterID() const;
    bool IsClear() const { return highDistance >= static_cast<float>(goalDistance); }
    /// -1, 0 or 1 by display position. Throws when there is no other chapter.
    int CompareTo(const Chapter* other) const;
    int GetCompleteButNotRewardedImageCount() const;

    static std::shared_ptr<Chapter> GetChapterByID(int id);
    static std::shared_ptr<Chapter> GetPrevChapter(int id);

private:
    /// The display position of each ID.
    static constexpr std::array<int, kCount> sorting{0, 2, 3, 4, 5, 6, 1, 7};

    static int IdAtPosition(int position);
};
