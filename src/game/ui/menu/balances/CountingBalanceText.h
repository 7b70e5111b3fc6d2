#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Color.h"
#include "game/data/DataManagerAccessClassParent.h"

class Label;

namespace Kestrow::UI {

/// Keeps its object's label on a balance: a loss counts down in blue, a gain flies in as a shower.
class CountingBalanceText : public DataManagerAccessClassParent {
public:
    void OnCreate() override;
    void OnEnable() override { ShowBalance(); }
    void OnFrame() override;
    /// While held, the label stays on the balance that it last saw, also through a count or a shower under way, and a
    /// change is counted once it is let go.
    void SetHeld(bool hold) { held = hold; }

protected:
    virtual int Balance() const = 0;
    virtual void ShowBalance() = 0;
    virtual void Shower(int gain, Callback<> onArrival) = 0;

    Ref<Label> text;

private:
    void Count(int from, Color color);

    int lastSeen = 0;
    bool held = false;
    RoutineHandle coHandler;
};

}  // namespace Kestrow::UI
