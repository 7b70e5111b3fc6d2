#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "game/core/singleton/Singleton.h"

class Image;

/// Flashes the view in a colour, through the full-screen image on its object, which is active only meanwhile.
class CameraFilterComponent : public Singleton<CameraFilterComponent> {
public:
    enum Type { FEVER, CORRECT, WRONG };

    struct EffectOffset {
        Color TargetColor;
        float MaxAlpha = 0;
        float IncreaseTime = 0;  // seconds, as are the next two
        float FixedTime = 0;
        float DecreaseTime = 0;
    };

    std::vector<EffectOffset> Offsets;  // by `Type`

    /// While a flash runs, only `FEVER` starts another.
    virtual void DoEffect(int type);

    void OnCreate() override;

private:
    Routine ScreenEffect(int offsetType);

    Ref<Image> tint;
    bool isDirty = false;
};
