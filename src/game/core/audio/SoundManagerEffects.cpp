/*
 * Plays sound effects in two ways and tracks those under way in runningEffects. One-shots borrow a
 * pooled object, which RunOneShot deactivates after the clip's length and so gives back; sounds in
 * a parent use a named child that stays there. StartEffect and EndEffect maintain the list, which
 * lets the switch pause and resume effects and lets StopSound find a pending fade-out. The
 * routines hold a Ref and check it after each wait, since the source may be gone by then.
 */
#include "game/core/audio/SimpleObjectPooler.h"
#include "game/core/audio/SoundManager.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/run/flow/LevelManager.h"

// The routines here are the service's own and not the scheduler's, so that neither a scene load nor a stop-all keeps
// an effect from ending.

namespace Carrowen::Pathwright {
namespace {

constexpr std::string_view kMissingEffect = "Sound Error: Sfx is not exist";

Vec3 HeroPosition() {
    const LevelManager* level = LevelManager::Existing();
    const SnowBoardPlayer* hero = level ? level->CurrentPlayingCharacter() : nullptr;
    return hero ? hero->Object().Position() : kZero;
}

AudioSource& SourceOn(SceneObject& object) {
    AudioSource* source = object.Get<AudioSource>();
    return source ? *source : object.Add<AudioSource>();
}

}  // namespace

AudioSource* SoundManager::PlaySoundOneTime(const AudioClip& clip, std::optional<Vec3> position) {
    if (!CanPlay(SfxOn, clip, kMissingEffect)) return nullptr;
    SceneObject* object = audioSourcePooler->GetPooledGameObject();
    if (!object) return nullptr;

    object->SetPosition(position ? *position : HeroPosition());
    AudioSource& source = SourceOn(*object);
    source.clip = clip;
    // An active object is not lent again, so this keeps the copy until RunOneShot deactivates it.
    object->SetActive(true);
    StartRoutine(RunOneShot(source));
    return &source;
}

AudioSource* SoundManager::PlaySoundInParent(const AudioClip& clip, SceneObject& parent, bool isLoop,
                                             std::string_view name, std::string_view tag) {
    if (!CanPlay(SfxOn, clip, kMissingEffect)) return nullptr;
    // A slash in the name would read as a path.
    const std::string childName = "TempAudio " + (name.empty() ? clip.File().stem().string() : std::string(name));
    // The same name finds the same child: without a name, a clip from sfx/coin.wav uses "TempAudio
    // coin", so playing it again under this parent restarts that source instead of overlapping.
    SceneObject* child = parent.Find(childName);

    AudioSource& source = SourceOn(child ? *child : parent.AddChild(childName));
    source.clip = clip;
    source.loop = isLoop;
    RePlayWithFadeIn(&source, tag);
    return &source;
}

void SoundManager::StopSound(AudioSource* source, std::string_view tag) {
    if (!source) return;
    if (!tag.empty()) StopRoutines(tag);
    RunningEffect* effect = FindRunning(*source);
    // An untagged second call leaves the pending fade-out alone, so repeated calls do not push the
    // end back.
    if (effect && effect->fadeOut.Running()) return;
    const RoutineHandle fadeOut = StartRoutine(FadeOut(source), tag);
    // Looked up again because FadeOut may have added the entry, and push_back can move the others
    // and leave the old pointer dangling.
    if ((effect = FindRunning(*source))) effect->fadeOut = fadeOut;
}

void SoundManager::RePlayWithFadeIn(AudioSource* source, std::string_view tag) {
    if (!source) return;
    if (!tag.empty()) StopRoutines(tag);
    StartRoutine(FadeIn(source), tag);
}

void SoundManager::PauseAllSFX() {
    for (const RunningEffect& effect : runningEffects) {
        if (effect.source) effect.source->Pause();
    }
}

void SoundManager::UnPauseAllSFX() {
    if (!SfxOn) return;  // those that the switch paused stay so when the game resumes
    for (const RunningEffect& effect : runningEffects) {
        if (effect.source) effect.source->Resume();
    }
}

SoundManager::RunningEffect* SoundManager::FindRunning(const AudioSource& source) {
    const auto found = std::ranges::find_if(
        runningEffects, [&](const RunningEffect& effect) { return effect.source.Get() == &source; });
    return found == runningEffects.end() ? nullptr : &*found;
}

void SoundManager::StartEffect(AudioSource& source) {
    // Clears any earlier entry first, so a source is in the list at most once.
    EndEffect(source);
    runningEffects.push_back({source});
    source.volume = SfxVolume;
    source.Play();
}

void SoundManager::EndEffect(AudioSource& source) {
    // A fade-out left pending would cut off whatever the source plays next.
    if (const RunningEffect* effect = FindRunning(source)) effect->fadeOut.Stop();
    source.Stop();
    // Entries whose source no longer exists are swept out here too.
    std::erase_if(runningEffects,
                  [&](const RunningEffect& effect) { return !effect.source || effect.source.Get() == &source; });
}

Routine SoundManager::RunOneShot(Ref<AudioSource> source) {
    StartEffect(*source);
    co_await Seconds(source->clip.Length());
    if (!source) co_return;
    EndEffect(*source);
    source->Object().SetActive(false);
}

Routine SoundManager::FadeIn(Ref<AudioSource> source) {
    StartEffect(*source);
    co_await Seconds(SFXfadeInTime);
    if (source) source->volume = SfxVolume;
}

Routine SoundManager::FadeOut(Ref<AudioSource> source) {
    // A source not started through StartEffect gets an entry, so that StopSound has somewhere to
    // keep the fade-out's handle.
    if (!FindRunning(*source)) runningEffects.push_back({source});
    co_await Seconds(SFXfadeOutTime);
    if (source) EndEffect(*source);
}

}  // namespace Carrowen::Pathwright

AudioSource* PlaySound(AudioClip SoundManager::*clip, std::optional<Vec3> position) {
    SoundManager& sound = SoundManager::Instance();
    // The member pointer picks the clip from the live service, so &SoundManager::Gold reads its
    // Gold field at the time of the call.
    return sound.PlaySoundOneTime(sound.*clip, position);
}
