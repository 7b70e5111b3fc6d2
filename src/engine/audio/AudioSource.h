#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

/// For the host.
namespace Audio {

/// Without a sound device the game plays silent.
void Open();
void Close();
void SetSuspended(bool suspended);
/// Once a frame: hands the sources' fields to the mixer.
void Update();

}  // namespace Audio

/// Plays one clip at a time, until its object is deactivated. Its state follows the engine's real time,
/// so that it behaves the same without a sound device. Where its object stands makes no difference to the sound.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    bool loop = false;  // read by `Play`
    bool playOnEnable = false;

    /// From the start. Does nothing without a clip, or on an inactive object.
    void Play();
    void Stop();
    void Pause();
    /// Goes on after `Pause`, and does nothing otherwise.
    void Resume();
    bool IsPlaying() const { return playback.state == State::Playing; }
    bool IsPaused() const { return playback.state == State::Paused; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend void Audio::Update();

    enum class State { Stopped, Playing, Paused };
    struct Playback {
        State state = State::Stopped;
        float remaining = 0;   // seconds
        bool started = false;  // it has been handed to the mixer
        Voice voice;
    };

    void Advance();

    Transient<Playback> playback;
};
