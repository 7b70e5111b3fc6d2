#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class UIDotComponent;
struct Chapter;
struct ChapterLevel;

/// The row of page dots under the carousel.
class UIDotIndicator : public Component {
public:
    Template DotPrefab;  // anchored at the left
    float ItemMargin = 40;
    float FadeAlpha = 0.3f;  // of all but the present dot
    int currIdx = 0;

    void SetStages(const std::vector<std::shared_ptr<Chapter>>& chapterList,
                   const std::vector<std::shared_ptr<ChapterLevel>>& chapterLevels);
    void SetIndex(int idx);
    void MoveIndicator(int targetIdx, bool isRight) { SetIndex(targetIdx); }
    void Unlock(int index);

private:
    std::vector<Ref<UIDotComponent>> items;
};
