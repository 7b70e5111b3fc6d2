/*
 * Gives callers one call per event, behind which the component picks the particle systems and, for
 * some events, a screen flash. The public systems are references that this class never fills in
 * itself; the private fever one is found in OnCreate, which must run before the fever calls can
 * show anything but the flash.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/data/records/AdBox.h"

class ParticleSystem;
// Declared ahead with the default int base, which is enough to pass it by value here.
enum class ItemType;

/// Plays the hero's particle effects, and the screen flashes that go with them.
class PlayerEffectComp : public Component {
public:
    Ref<ParticleSystem> ColorInParticle;
    Ref<ParticleSystem> ColorInDustParticle;
    Ref<ParticleSystem> CorrectColorParticle;
    Ref<ParticleSystem> WrongColorParticle;
    Ref<ParticleSystem> MagneticStart;
    Ref<ParticleSystem> MagneticWorking;
    Ref<ParticleSystem> HeartParticle;
    Ref<ParticleSystem> GoldParticle;
    Ref<ParticleSystem> SilverParticle;
    Ref<ParticleSystem> BronzeParticle;
    Ref<ParticleSystem> BoardDustParticle;
    Ref<ParticleSystem> ArtifactParticle;
    Ref<ParticleSystem> jewelParticle;
    // The four box systems may stay empty, in which case GetAdBox plays nothing.
    Ref<ParticleSystem> Min5BoxParticle;
    Ref<ParticleSystem> Min30BoxParticle;
    Ref<ParticleSystem> Min120BoxParticle;
    Ref<ParticleSystem> Min360BoxParticle;
    Ref<ParticleSystem> LineRunParticle;
    Ref<ParticleSystem> FlipParticle;
    // May stay empty, as LandingEffect checks it first.
    Ref<ParticleSystem> LandingParticle;

    void ChangeEffect(Color inColor);
    void ChangeBoardDustColor(Color color);
    void CorrectParticle();
    void WrongParticle();
    void FeverEffect();
    /// The same without the flash.
    void PlayRightOnFeverEffect();
    void StopFeverEffect();
    void MagneticEffectStart();
    void MagneticEffectStop();
    void HeartEffect();
    void CoinEffect(ItemType type);
    void JewelEffect();
    void GetArtifact();
    void GetAdBox(AdBox::AdBoxType type);
    void LandingEffect();
    void BoardDust(bool isJump);

    void OnCreate() override;

private:
    Ref<ParticleSystem> FeverParticle;  // the camera's, where it has one
};
