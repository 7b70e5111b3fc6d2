#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Voice.h"

struct Mix_Chunk;

/// The sound device. It mixes in floating point, with a limiter last, so that no pile of effects can clip.
class Mixer {
public:
    /// Null where there is no sound device.
    static std::unique_ptr<Mixer> Open();
    ~Mixer();

    void BeginFrame() { startedThisFrame.clear(); }
    /// The voice is stale when every channel is busy, or when the same one-shot has already started in this frame:
    /// a second would only make it louder.
    Voice Start(const AudioClip& clip, float gain, bool loop);
    void Adjust(Voice voice, float gain, bool paused);
    void Stop(Voice voice);
    void SetSuspended(bool on);

private:
    static constexpr int kStreamChannel = 48;  // the tune's; the effects' come before it

    struct Channel {
        uint64_t serial = 0;  // of the voice that last took it
        int volume = 0;
        bool paused = false;
    };
    struct Stream;

    Mixer();
    bool Holds(Voice voice) const { return voice.serial != 0 && channels[voice.channel].serial == voice.serial; }
    Voice Claim(int channel, float gain);
    Voice StartStream(const AudioClip& clip, float gain, bool loop);
    Mix_Chunk* Decoded(const AudioClip& clip);
    void ApplyVolume(int channel);
    void ApplyPause(int channel);

    std::array<Channel, kStreamChannel + 1> channels;
    std::map<std::string, Mix_Chunk*> decoded;  // null for a file that failed
    std::unique_ptr<Stream> stream;
    std::vector<AudioClip> startedThisFrame;
    Limiter limiter;  // the device's thread alone touches it
    uint64_t lastSerial = 0;
    bool suspended = false;
};
