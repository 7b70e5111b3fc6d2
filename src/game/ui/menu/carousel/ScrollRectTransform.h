#pragma once

#include "engine/scene/Template.h"
#include "game/ui/menu/carousel/StageStrip.h"

class UiRect;

/// The strip of the stages' title cards. It needs its lists before it is created.
class ScrollRectTransform : public StageStrip {
public:
    Template StageTitlePrefab;  // with a `StageItemComp`
    Ref<UiRect> SpawnOrigin;    // a card's anchored position in its slot

    void SetStages(std::vector<std::shared_ptr<Chapter>> chapters, std::vector<std::shared_ptr<ChapterLevel>> levels);

    void OnCreate() override;
};
