/*
 * Keeps each source's playing state on the engine's clock and passes it on to the mixer once a
 * frame. `Play` only marks the source and lists it; the next `Audio::Update` starts the voice, and
 * later ones send volume and pause and count down the time left. A source stopped before that
 * update is therefore never heard.
 */
#include "engine/audio/AudioSource.h"

#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

namespace {

std::unique_ptr<Mixer> mixer;  // null without a sound device
std::vector<Ref<AudioSource>> activeSources;

}  // namespace

void AudioSource::Play() {
    Stop();
    if (!clip || !Enabled() || !Object().ActiveInHierarchy()) return;
    playback.state = State::Playing;
    // Infinity survives the countdown and later tells `Advance` to loop the voice.
    playback.remaining = loop ? std::numeric_limits<float>::infinity() : clip.Length();
    const auto isThis = [this](const AudioSource* source) { return source == this; };
    // `Stop` leaves the source listed until the next update, so a restart must not list it twice
    // and count its time down double.
    if (std::ranges::none_of(activeSources, isThis)) activeSources.emplace_back(this);
}

void AudioSource::Stop() {
    if (mixer) mixer->Stop(playback.voice);
    playback = Playback{};
}

void AudioSource::Pause() {
    if (IsPlaying()) playback.state = State::Paused;
}

void AudioSource::Resume() {
    if (IsPaused()) playback.state = State::Playing;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Advance() {
    if (playback.started) {
        if (mixer) mixer->Adjust(playback.voice, volume, IsPaused());
        if (IsPlaying()) playback.remaining -= Time::RealDelta();
        // The device lags a little behind, so the voice is left to ring out.
        if (playback.remaining <= 0) playback = Playback{};
    } else if (IsPlaying()) {
        if (mixer && clip) playback.voice = mixer->Start(clip, volume, std::isinf(playback.remaining));
        // Set even without a mixer or voice, so that the countdown runs all the same.
        playback.started = true;
    }
}

void Audio::Open() {
    mixer = Mixer::Open();
}

void Audio::Close() {
    mixer.reset();
}

void Audio::SetSuspended(bool suspended) {
    if (mixer) mixer->SetSuspended(suspended);
}

void Audio::Update() {
    if (mixer) mixer->BeginFrame();
    // Comes before the loop, which dereferences every entry: a destroyed source reads as null
    // here.
    std::erase_if(activeSources,
                  [](const AudioSource* source) { return !source || !(source->IsPlaying() || source->IsPaused()); });
    for (AudioSource* source : activeSources) source->Advance();
}
