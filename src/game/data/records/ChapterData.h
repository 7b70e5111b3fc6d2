#pragma once

#include <memory>
#include <vector>

#include "game/data/records/Chapter.h"

/// All the chapters, in display order once sorted.
struct ChapterData {
    float version = 0;
    std::vector<std::shared_ptr<Chapter>> chapterList;

    std::shared_ptr<Chapter> GetChapterByID(int chapterID) const;
    /// The list position of a chapter; 1 for an ID that no chapter has.
    int GetUIOrderIndexByID(int chapterID) const;
    void SortBySortingOrder();
    /// Complete paintings whose reward is still to be taken.
    int GetTotalCompleteImageCount() const;
};
