/*
 * Starts and stops particle systems on request, and pairs the correct, wrong and fever bursts with
 * a camera flash. Colours are set apart from the bursts that use them: ChangeEffect leaves the
 * correct-colour burst ready for a later CorrectParticle. The fever streaks are looked up in the
 * active scene on creation; without them the fever calls do no more than flash.
 */
#include "game/player/effects/PlayerEffectComp.h"

#include "engine/render/ParticleSystem.h"
#include "game/run/items/ItemType.h"
#include "game/run/theme/GlobalShaderProps.h"
#include "game/ui/effects/CameraFilterComponent.h"

namespace {

// A scene without the camera filter simply gets no flash.
void Flash(CameraFilterComponent::Type type) {
    if (auto* filter = CameraFilterComponent::Existing()) filter->DoEffect(type);
}

}  // namespace

void PlayerEffectComp::OnCreate() {
    if (const SceneObject* streaks = Scene::Active().Find("Main Camera/Fever Particle")) {
        FeverParticle = streaks->Get<ParticleSystem>();
    }
}

void PlayerEffectComp::ChangeEffect(Color inColor) {
    for (const auto& particles : {ColorInParticle, ColorInDustParticle}) {
        particles->startColor = inColor.WithAlpha(1);
        particles->Play();
    }
    CorrectColorParticle->startColor = inColor.WithAlpha(1);
}

void PlayerEffectComp::ChangeBoardDustColor(Color color) {
    BoardDustParticle->OwnMaterial().SetColor(GlobalShaderProps::OneColor, color);
}

void PlayerEffectComp::CorrectParticle() {
    CorrectColorParticle->Play();
    Flash(CameraFilterComponent::CORRECT);
}

void PlayerEffectComp::WrongParticle() {
    WrongColorParticle->Play();
    Flash(CameraFilterComponent::WRONG);
}

void PlayerEffectComp::FeverEffect() {
    PlayRightOnFeverEffect();
    Flash(CameraFilterComponent::FEVER);
}

void PlayerEffectComp::PlayRightOnFeverEffect() {
    if (FeverParticle) FeverParticle->Play();
}

void PlayerEffectComp::StopFeverEffect() {
    if (FeverParticle) FeverParticle->Stop();
}

void PlayerEffectComp::MagneticEffectStart() {
    MagneticStart->Play();
    MagneticWorking->Play();
}

// MagneticStart is not stopped here, only the working effect.
void PlayerEffectComp::MagneticEffectStop() {
    MagneticWorking->Stop();
}

void PlayerEffectComp::HeartEffect() {
    HeartParticle->Play();
}

// An item type other than these three plays nothing.
void PlayerEffectComp::CoinEffect(ItemType type) {
    if (type == ItemType::Gold) GoldParticle->Play();
    if (type == ItemType::Silver) SilverParticle->Play();
    if (type == ItemType::Bronze) BronzeParticle->Play();
}

void PlayerEffectComp::JewelEffect() {
    jewelParticle->Play();
}

void PlayerEffectComp::GetArtifact() {
    ArtifactParticle->Play();
}

void PlayerEffectComp::GetAdBox(AdBox::AdBoxType type) {
    // The order must match AdBoxType's values, which serve as indexes: 0 picks Min5BoxParticle. A
    // value above 3 makes at() throw, and an empty entry plays nothing.
    const std::array byType{Min5BoxParticle, Min30BoxParticle, Min120BoxParticle, Min360BoxParticle};
    if (const auto& particles = byType.at(static_cast<size_t>(type))) particles->Play();
}

void PlayerEffectComp::LandingEffect() {
    if (LandingParticle) LandingParticle->Play();
}

void PlayerEffectComp::BoardDust(bool isJump) {
    isJump && !BoardDustParticle->IsPlaying() ? BoardDustParticle->Play() : BoardDustParticle->Stop();
}
