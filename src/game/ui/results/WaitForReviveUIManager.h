#pragma once

#include "game/data/DataManagerAccessClassParent.h"

class Button;
class Image;
class Label;

namespace Kestrow::UI {

/// The offer to watch a video and ride on. The run ends when its count runs out or the video does not pay.
class WaitForReviveUIManager : public DataManagerAccessClassParent {
public:
    float MaxCountSecond = 5;  // seconds left; each offer starts from the authored count
    Ref<Image> ContinueInnerCircle;
    Ref<Button> CountBtn;  // a press takes a second off
    Ref<Label> ContinueText;
    Ref<Button> ReviveByJewelBtn;  // always hidden
    Ref<Button> ReviveByAdBtn;

    void OnCreate() override;
    void OnEnable() override;

private:
    Routine Count();
    void TakeSecond();
    void OnVideoPressed();
    void OnVideoResult(bool paid);

    float fullCount = 0;  // the authored count, which a whole ring stands for
    int videoPresses = 0;
};

}  // namespace Kestrow::UI
