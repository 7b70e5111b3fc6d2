/*
 * Builds a centred row of dots, one for each level, then lights the dot of the present index and
 * fades the rest.
 */
#include "game/ui/menu/carousel/UIDotIndicator.h"

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/ChapterLevel.h"
#include "game/ui/menu/carousel/UIDotComponent.h"

void UIDotIndicator::SetStages(const std::vector<std::shared_ptr<Chapter>>& chapterList,
                               const std::vector<std::shared_ptr<ChapterLevel>>& chapterLevels) {
    // The x of the first dot, counted from the left edge: with 5 levels, a margin of 40 and a
    // width of 600 it is (600 - 160) / 2 = 220, so the dots stand at 220 to 380 around the middle,
    // 300.
    const float first = (Object().Require<UiRect>().Size().x - ItemMargin * (std::ssize(chapterLevels) - 1)) / 2;
    for (const auto& level : chapterLevels) {
        SceneObject& dot = DotPrefab.Instantiate({.parent = &Object()});
        // `items` has yet to take this dot, so its size is the dot's own index.
        dot.Require<UiRect>().SetAnchoredPosition({first + ItemMargin * items.size(), 0});
        items.emplace_back(dot.Require<UIDotComponent>())->SetImage(chapterList.at(level->chapterID)->isPurchased);
    }
    SetIndex(currIdx);
}

void UIDotIndicator::SetIndex(int idx) {
    currIdx = idx;
    for (int i = 0; i < std::ssize(items); ++i) items[i]->SetAlpha(i == idx ? 1 : FadeAlpha);
}

void UIDotIndicator::Unlock(int index) {
    Log::Info(Format("Unlock : {0}", index));
    // `at` throws if no dot has this index.
    items.at(index)->SetImage(true);
}
