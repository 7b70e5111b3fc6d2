#pragma once

#include <vector>

#include "engine/scene/Component.h"

class SkateboardDraw;
struct Sprite;

/// One reel of the lottery. Its children are a column of icons that rises through the window at y = 0; the one that
/// leaves at the top joins at the bottom.
class PositionController : public Component {
public:
    static constexpr int kIconCount = 10;
    static constexpr float kIconSpacing = 270;

    Ref<SkateboardDraw> skateboardDraw;
    float speed = 0;  // units a frame
    int index = 6;    // icons that pass between the signal to stop and the won one

    /// Gives every icon one of those pictures.
    void Shuffle(const std::vector<Sprite>& pictures);
    void startDraw();
    void readyDraw() { isReady = true; }

    void OnCreate() override;
    void OnFrame() override;

private:
    float HeightOf(int icon) const;
    void ChooseTarget();
    void StopAtTarget();
    void Raise(float units);
    void Wrap();
    Routine SlowDown();
    /// Settles back until the nearest icon is in the middle of the window.
    Routine ReturnZero();

    int indexResetPos = 0;      // the topmost icon
    int currentBoardIndex = 0;  // the icon that shows the board won
    bool isReady = false;       // it may choose that icon
    bool isStop = false;        // it slows down towards it
    RoutineHandle slowing;
};
