#pragma once

class MainUIController;

/// What a touch does to the carousel. `axisDelta` is the drag since the touch began.
class TouchState {
public:
    explicit TouchState(MainUIController& controller) : controller(controller) {}
    virtual ~TouchState() = default;

    virtual void StateBegin() {}
    virtual void StateUpdate(bool isTouchDown, float axisDelta) {}
    virtual void StateEnd() {}

protected:
    MainUIController& controller;
};

class IdleState : public TouchState {
public:
    using TouchState::TouchState;
    void StateBegin() override;
    void StateUpdate(bool isTouchDown, float axisDelta) override;
};

/// The carousel follows the finger.
class ManualScrollState : public TouchState {
public:
    using TouchState::TouchState;
    void StateBegin() override;
    void StateUpdate(bool isTouchDown, float axisDelta) override;
};

/// It glides on to the next stage, or back after a very short drag. Touches are ignored.
class AutoSwipeState : public TouchState {
public:
    using TouchState::TouchState;
    void StateBegin() override;
    void StateUpdate(bool isTouchDown, float axisDelta) override;

protected:
    void Start(int from, bool right, float offset);

private:
    static constexpr float revertOffsetLimit = 0.05f;

    bool moveToRight = false;
    float scrollStartOffSet = 0;  // the share of the way that lies behind
    int startIdx = 0;
    int targetIdx = 0;
    float elapsedTime = 0;
};

/// It glides from the second stage to the first, wherever it was.
class ForceSwipeState : public AutoSwipeState {
public:
    using AutoSwipeState::AutoSwipeState;
    void StateBegin() override { Start(1, false, 0); }
};
