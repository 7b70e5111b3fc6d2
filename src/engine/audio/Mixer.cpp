/*
 * Plays clips through SDL_mixer: effects are decoded whole and kept, each on a free channel, while
 * the tune streams on a slot of its own. A `Voice` pairs a channel with the serial it was claimed
 * under, and `Adjust` and `Stop` ignore it once the channel carries another serial. Volume and
 * pause are recorded in `channels` first and then applied to the library, so a suspension can be
 * laid over them and lifted again.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace {

constexpr int kSampleRate = 44100;  // that of the assets
constexpr int kBufferFrames = 512;  // 12 ms
constexpr int kStopFadeMs = 40;     // a sound cut off at once would click

int ToVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void ReportUnplayable(const AudioClip& clip) {
    Log::Error(Format("Cannot play {0}: {1}", clip.Name(), Mix_GetError()));
}

// The sound library's default handler prints its complaints straight to the terminal, where only errors belong;
// a missing device already reaches the log through SDL. The library is held open so that SDL gets the same one.
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
    using Handler = decltype(&IgnoreAlsa);
    void* library = dlopen("libasound.so.2", RTLD_LAZY);
    if (library == nullptr) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) {
        setHandler(IgnoreAlsa);
    }
}

}  // namespace

struct Mixer::Stream {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

std::unique_ptr<Mixer> Mixer::Open() {
    SilenceAlsa();
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The final 0 allows no change of format, so SDL converts for the device and the limiter can
    // count on stereo floats.
    if (initialised && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0) {
        return std::unique_ptr<Mixer>(new Mixer);
    }
    // Logged before the subsystem is shut down, while the error text is still that of the failure.
    Log::Warning(Format("No sound: {0}", SDL_GetError()));
    if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::Mixer() : stream(std::make_unique<Stream>()) {
    // Makes channels 0 to 47 for effects. Slot 48 exists only in `channels` and stands for the
    // music, which the library handles apart.
    Mix_AllocateChannels(kStreamChannel);
    const auto limit = [](void* user, Uint8* bytes, int size) {
        static_cast<Limiter*>(user)->Process({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    Mix_SetPostMix(limit, &limiter);
}

// The order matters: playback halts before the chunks it reads are freed, and the limiter's hook
// is removed before the limiter goes.
Mixer::~Mixer() {
    Mix_HaltChannel(-1);
    stream.reset();
    Mix_SetPostMix(nullptr, nullptr);
    for (const auto& [name, chunk] : decoded) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Voice Mixer::Start(const AudioClip& clip, float gain, bool loop) {
    if (clip.Streamed()) return StartStream(clip, gain, loop);
    if (!loop) {
        if (std::ranges::find(startedThisFrame, clip) != startedThisFrame.end()) return {};
        startedThisFrame.push_back(clip);
    }

    Mix_Chunk* chunk = Decoded(clip);
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return {};
    // Claimed before playing, so that the first samples already have the right volume.
    const Voice voice = Claim(channel, gain);
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    // Starting a channel clears its pause, so a sound begun during a suspension has to be paused
    // again.
    ApplyPause(channel);
    return voice;
}

void Mixer::Adjust(Voice voice, float gain, bool paused) {
    if (!Holds(voice)) return;
    Channel& channel = channels[voice.channel];
    if (const int volume = ToVolume(gain); std::exchange(channel.volume, volume) != volume) ApplyVolume(voice.channel);
    if (std::exchange(channel.paused, paused) != paused) ApplyPause(voice.channel);
}

void Mixer::Stop(Voice voice) {
    if (!Holds(voice)) return;
    // Clearing the record makes the voice stale at once; the copy keeps what the choice below
    // needs. A fading channel still counts as busy, so it is not handed out until the fade is
    // over.
    const Channel channel = std::exchange(channels[voice.channel], {});
    if (voice.channel == kStreamChannel) {
        Mix_HaltMusic();
    } else if (channel.paused || suspended || channel.volume == 0) {
        Mix_HaltChannel(voice.channel);  // a fade would never end
    } else {
        Mix_FadeOutChannel(voice.channel, kStopFadeMs);
    }
}

void Mixer::SetSuspended(bool on) {
    suspended = on;
    // Each channel's own `paused` is left as it was, so a sound paused by itself stays silent when
    // the suspension ends.
    for (int channel = 0; channel <= kStreamChannel; ++channel) ApplyPause(channel);
}

Voice Mixer::Claim(int channel, float gain) {
    // If channel 3 was held under serial 7 and is claimed under 8, the voice {3, 7} no longer
    // matches. Counting starts at 1, as 0 marks a stale voice.
    channels[channel] = {.serial = ++lastSerial, .volume = ToVolume(gain)};
    ApplyVolume(channel);
    return {channel, lastSerial};
}

Voice Mixer::StartStream(const AudioClip& clip, float gain, bool loop) {
    stream->music.reset(Mix_LoadMUS(clip.File().c_str()));
    const Voice voice = Claim(kStreamChannel, gain);
    // Music counts plays, so 1 means once, whereas `Mix_PlayChannel` counts repeats and takes 0
    // for that.
    if (!stream->music || Mix_PlayMusic(stream->music.get(), loop ? -1 : 1) != 0) ReportUnplayable(clip);
    ApplyPause(kStreamChannel);
    return voice;
}

Mix_Chunk* Mixer::Decoded(const AudioClip& clip) {
    // A failed load leaves its null entry in the map, so the file is reported once and not tried
    // again.
    const auto [entry, isNew] = decoded.try_emplace(clip.Name());
    if (isNew) {
        entry->second = Mix_LoadWAV(clip.File().c_str());
        if (!entry->second) ReportUnplayable(clip);
    }
    return entry->second;
}

void Mixer::ApplyVolume(int channel) {
    const int volume = channels[channel].volume;
    channel == kStreamChannel ? Mix_VolumeMusic(volume) : Mix_Volume(channel, volume);
}

void Mixer::ApplyPause(int channel) {
    const bool silent = suspended || channels[channel].paused;
    if (channel == kStreamChannel) {
        silent ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        silent ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}
