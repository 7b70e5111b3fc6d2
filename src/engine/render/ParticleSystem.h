#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"

class ParticleSystem : public Drawable {
public:
    Color startColor;
    bool playOnEnable = true;
    bool loop = true;

    /// These three reach the systems below this one's object too.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsPlaying() const;
    Bounds WorldBounds() const override;
};
