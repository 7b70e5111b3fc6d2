#include "game/ui/menu/carousel/ScrollRectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/ChapterLevel.h"
#include "game/ui/menu/carousel/StageItemComp.h"

void ScrollRectTransform::SetStages(std::vector<std::shared_ptr<Chapter>> chapters,
                                    std::vector<std::shared_ptr<ChapterLevel>> levels) {
    chapterList = std::move(chapters);
    chapterLevels = std::move(levels);
}

void ScrollRectTransform::OnCreate() {
    if (chapterList.empty() || chapterLevels.empty()) return DestroyComponent();
    for (int i = 0; i < std::ssize(chapterLevels); ++i) {
        Place(StageTitlePrefab, AddSlot(), SpawnOrigin->AnchoredPosition())
            .Require<StageItemComp>()
            .Init(chapterLevels[i]->chapterName, ChapterOf(i)->difficulty, false, chapterLevels[i]->LevleID);
    }
}
