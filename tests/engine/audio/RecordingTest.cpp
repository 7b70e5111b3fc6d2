/*
 * Plays real clips through SDL's disk driver and judges the samples that land in the file, so that
 * loop seams and clipping are tested on the final mix. Play starts a source in the active scene,
 * Record then opens the sound device, collects enough samples and closes it again. The last test
 * opens no working device and goes by the game's clock instead.
 */
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/base/Resources.h"
#include "engine/host/Application.h"
#include "support/GameTest.h"

using RecordingTest = GameTest;

namespace {

constexpr size_t kSecond = 2 * 44100;  // samples of both sides

/// What the sources that are playing make of that many samples, through a sound device that writes to a file.
std::vector<float> Record(size_t samples) {
    const std::filesystem::path file = Application::Current().saveFolder / "recording.raw";
    // SDL reads these when the device opens, so they have to be set before Audio::Open. A delay of
    // 0 lets the driver write as fast as it can rather than at playing speed.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    Audio::Open();
    Audio::Update();
    const size_t start = std::filesystem::file_size(file);
    while (std::filesystem::file_size(file) < start + samples * sizeof(float)) std::this_thread::yield();
    // Closing ends the writing, so the size read next is final.
    Audio::Close();

    std::vector<float> recording(std::filesystem::file_size(file) / sizeof(float));
    std::ifstream(file).read(reinterpret_cast<char*>(recording.data()), std::ssize(recording) * sizeof(float));
    // Drops the silence before the first sound, so that index 0 is the start of the clip; the seam
    // checks count from there.
    recording.erase(recording.begin(), std::ranges::find_if(recording, [](float sample) { return sample != 0; }));
    return recording;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

AudioSource& Play(const AudioClip& clip, bool loop) {
    auto& source = Scene::Active().Add(clip.Name()).Add<AudioSource>();
    source.clip = clip;
    source.loop = loop;
    source.Play();
    return source;
}

std::vector<AudioClip> ClipsIn(const std::string& folder) {
    std::vector<AudioClip> clips;
    for (const std::filesystem::path file : Resources::List("sound/" + folder)) {
        clips.emplace_back(folder + "/" + file.stem().string());
    }
    return clips;
}

}  // namespace

TEST_F(RecordingTest, EveryLoopSoundsUpToItsEndAndStartsAgainAtOnce) {
    LaunchScene();
    std::vector<AudioClip> loops = ClipsIn("music");
    std::ranges::move(ClipsIn("ambience"), std::back_inserter(loops));
    // Without the count, an empty folder would let the loop below pass with nothing tested.
    ASSERT_EQ(loops.size(), 9u + 6u);
    for (const AudioClip& loop : loops) {
        SCOPED_TRACE(loop.Name());
        AudioSource& source = Play(loop, true);
        // Rounds to whole frames before doubling, so the seam falls on a left sample: 1.5 s is
        // 66150 frames, or 132300 samples.
        const size_t length = 2 * std::lround(loop.Length() * kSecond / 2);
        // One of the extra seconds is compared after the seam, the other makes up for the silence
        // cut off the front.
        const std::vector<float> recording = Record(length + 2 * kSecond);
        source.Stop();
        ASSERT_GT(recording.size(), length + kSecond);

        EXPECT_GT(Peak({&recording[length - kSecond / 100], kSecond / 100}), 0.005f) << "a gap before the seam";
        EXPECT_TRUE(std::equal(&recording[0], &recording[kSecond], &recording[length])) << "a gap after it";
    }
}

TEST_F(RecordingTest, APileOfEffectsOverTheMusicDoesNotClip) {
    LaunchScene();
    Play(AudioClip("music/seoul"), true);
    for (const AudioClip& effect : ClipsIn("effects")) Play(effect, true);
    const float peak = Peak(Record(3 * kSecond));
    EXPECT_GT(peak, 0.9f) << "louder than any tune alone";
    EXPECT_LT(peak, 1);
}

TEST_F(RecordingTest, WithoutADeviceSoundsStillRunTheirLength) {
    LaunchScene();
    setenv("SDL_AUDIODRIVER", "none such", 1);
    Audio::Open();
    const AudioClip clip("effects/line_run");
    EXPECT_FLOAT_EQ(clip.Length(), 2);
    Play(clip, false);
    // Play added its object last, so it is the last root.
    const AudioSource& source = Scene::Active().Roots().back()->Require<AudioSource>();
    Wait(1.9f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THROW(AudioClip("effects/none_such"), FatalError);
}
