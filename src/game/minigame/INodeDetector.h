#pragma once

/// What the minigame's nodes report their contacts to, by their index.
class INodeDetector {
public:
    virtual void TargetEnter(int index) = 0;
    virtual void TargetExit(int index) = 0;
    virtual void DeadZoneEnter(int index) = 0;

protected:
    ~INodeDetector() = default;
};
