#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

/// A sound by its path under assets/sound/, without the ending: "effects/coin", "music/arctic". Cheap to copy.
class AudioClip {
public:
    AudioClip() = default;
    /// A missing file is a `FatalError`.
    explicit AudioClip(std::string path);

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const AudioClip&) const = default;
    const std::string& Name() const { return path; }
    /// Seconds; known without a sound device too.
    float Length() const;

private:
    std::string path;
};

/// Plays one clip at a time, until its object is deactivated. Its state follows the engine's real time,
/// so that it behaves the same without a sound device.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;
};

/// For the host.
namespace Audio {

/// Without a sound device the game plays silent.
void Open();
void Close();
void SetSuspended(bool suspended);
/// Once a frame: hands the sources' fields to the mixer.
void Update();

}  // namespace Audio
