#pragma once

#include "engine/ui/Control.h"

class Toggle : public Control {
public:
    Signal<bool> onChanged;
    Ref<SceneObject> mark;  // when set, shown only while it is on
    /// When set, only one of these is on, and a click cannot switch that one off. It may name this toggle too.
    std::vector<Ref<Toggle>> group;

    bool IsOn() const { return isOn; }
    /// Tells the listeners when that is a change.
    void SetOn(bool on);
    void SetOnQuietly(bool on);

protected:
    void OnClick(const Pointer& pointer) override;

private:
    bool isOn = false;
};
