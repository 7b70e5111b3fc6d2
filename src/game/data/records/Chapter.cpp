/*
 * Turns a chapter's ID into its display position through `sorting`, and back through
 * `IdAtPosition`. Neighbours, scene names and comparisons go by that position, so stepping through
 * the chapters follows the displayed order rather than the ID.
 */
#include "game/data/records/Chapter.h"

#include <stdexcept>

#include "game/data/records/FindRecord.h"

int Chapter::MySortingOrder() const {
    return sorting.at(chapterID);
}

std::string Chapter::MySceneName() const {
    return sceneNameSorted.at(MySortingOrder());
}

int Chapter::GetNextChapterID() const {
    // The modulo wraps position 7 to 0. From ID 0, position 0 steps to 1, which ID 6 holds.
    return IdAtPosition((MySortingOrder() + 1) % kCount);
}

int Chapter::GetPrevChapterID() const {
    return IdAtPosition(std::max(MySortingOrder() - 1, 0));
}

int Chapter::CompareTo(const Chapter* other) const {
    if (!other) throw std::invalid_argument("Object is not a Chapter");
    return std::clamp(MySortingOrder() - other->MySortingOrder(), -1, 1);
}

int Chapter::GetCompleteButNotRewardedImageCount() const {
    return static_cast<int>(std::ranges::count_if(
        galleryImageList, [](const auto& image) { return !image->isRewardGot && image->IsComplete(); }));
}

std::shared_ptr<Chapter> Chapter::GetChapterByID(int id) {
    return FindRecord(chapterArray, &Chapter::chapterID, id);
}

std::shared_ptr<Chapter> Chapter::GetPrevChapter(int id) {
    const auto chapter = GetChapterByID(id);
    return chapter ? GetChapterByID(chapter->GetPrevChapterID()) : nullptr;
}

// Inverts `sorting` by search; a position outside 0 to 7 would give 8, so callers bound it first.
int Chapter::IdAtPosition(int position) {
    return static_cast<int>(std::ranges::find(sorting, position) - sorting.begin());
}
