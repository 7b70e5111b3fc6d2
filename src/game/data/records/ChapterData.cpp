/*
 * Looks up, orders and counts over one shared chapter list. `GetUIOrderIndexByID` returns a plain
 * list index, so it matches the display position only after `SortBySortingOrder` has run on the
 * full list.
 */
#include "game/data/records/ChapterData.h"

#include "game/data/records/FindRecord.h"

std::shared_ptr<Chapter> ChapterData::GetChapterByID(int chapterID) const {
    return FindRecord(chapterList, &Chapter::chapterID, chapterID);
}

int ChapterData::GetUIOrderIndexByID(int chapterID) const {
    const auto found = std::ranges::find(chapterList, chapterID, &Chapter::chapterID);
    return found == chapterList.end() ? 1 : static_cast<int>(found - chapterList.begin());
}

void ChapterData::SortBySortingOrder() {
    // An ID outside `sorting` makes the projection throw.
    std::ranges::sort(chapterList, {}, &Chapter::MySortingOrder);
}

int ChapterData::GetTotalCompleteImageCount() const {
    int count = 0;
    for (const auto& chapter : chapterList) count += chapter->GetCompleteButNotRewardedImageCount();
    return count;
}
