#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class Template;
struct Chapter;
struct ChapterLevel;

/// A row of flat slots, one for each stage and a screen apart, that slides in step with the carousel.
/// Only the slots that are on the screen are active.
class StageStrip : public Component {
public:
    float SnapTime = 2;  // seconds

    /// Puts that slot in place at once.
    void SetIndex(int index);
    /// Slides there from wherever it is, also out of another slide.
    void SnapTo(int targetIdx, bool isRight);
    bool isMoving() const { return slide.Running(); }
    /// The slot in place, or on its way there.
    int Index() const { return currIdx; }

protected:
    /// The next stage's slot: an inactive object that fills the strip's rectangle.
    SceneObject& AddSlot();
    static SceneObject& Place(const Template& prefab, SceneObject& slot, Vec2 anchoredPosition);
    const std::shared_ptr<Chapter>& ChapterOf(int index) const;

    std::vector<std::shared_ptr<Chapter>> chapterList;
    std::vector<std::shared_ptr<ChapterLevel>> chapterLevels;

private:
    static constexpr float unitX = 540;

    /// In slots.
    void MoveTo(float place);

    std::vector<Ref<SceneObject>> slots;
    int currIdx = 0;
    RoutineHandle slide;
};
