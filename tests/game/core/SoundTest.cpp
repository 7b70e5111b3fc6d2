/*
 * Checks what the sound manager plays, through its music and ambience sources, its pooled
 * one-shots and the loops it attaches to scene objects. The fixture launches a scene with a rider
 * to carry loops, and Heard sums up both background sources as clip names. Switches, pauses, stops
 * and scene loads are then mixed in, since each may leave a source silent, restart it or keep it
 * from its pool. The last test runs the real menu and loading screen by driver commands.
 */
#include "engine/routine/Scheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/audio/BackgroundMusic.h"
#include "game/core/audio/SimpleObjectPooler.h"
#include "game/core/audio/SoundManager.h"
#include "game/data/DataManagerBase.h"
#include "support/GameTest.h"

namespace {

class SoundTest : public GameTest {
protected:
    void SetUp() override {
        rider = LaunchScene().Add("Rider");
        sound = SoundManager::Instance();
    }

    /// The music and the ambience that are playing.
    std::string Heard() const {
        // A source that is paused or stopped reads as "-" even if it still has a clip, so the
        // expected strings show what is audible and not what is assigned.
        const auto name = [](const AudioSource* source) { return source->IsPlaying() ? source->clip.Name() : "-"; };
        return name(sound->backgroundMusic) + " " + name(sound->backgroundAmbienceSound);
    }

    // Starts the loop as a child of the rider, and gives nullptr while effects are switched off.
    AudioSource* Glide() { return sound->PlaySoundInParent(sound->Gliding, *rider, true); }

    Ref<SoundManager> sound;
    Ref<SceneObject> rider;
};

}  // namespace

TEST_F(SoundTest, EachChapterHasItsMusicAndAmbience) {
    // By chapter identity, in the order in which the menu shows the chapters.
    const std::pair<int, const char*> cases[] = {
        {0, "music/arctic ambience/arctic"}, {6, "music/seoul ambience/city"},    {1, "music/china ambience/bamboo"},
        {2, "music/japan ambience/garden"},  {3, "music/egypt ambience/desert"},  {4, "music/italy ambience/waterside"},
        {5, "music/sea ambience/city"},      {7, "music/neo_city ambience/city"}, {-1, "music/arctic ambience/city"},
    };
    for (const auto& [chapter, expected] : cases) {
        // An identity with no chapter, -1 here, gets the arctic music but the city ambience.
        Kestrow::DataManagerBase::Active().userData()->selectChapterID = chapter;
        sound->PlayBackgroundMusicBySelectedChapter();
        EXPECT_EQ(Heard(), expected);
    }
}

TEST_F(SoundTest, TheMusicSwitchIsStoredAndRestartsTheMusicOfThePlace) {
    sound->PlayBackgroundMusicTutorial();
    sound->SetMusicOn(false);
    // With the switch off a request for other music stays silent, while the ambience begun by the
    // tutorial call goes on.
    sound->PlayBackgroundMusic(sound->Chapter2);
    EXPECT_EQ(Heard(), "- ambience/arctic");
    // The default of 1 means that a missing key would fail the check, so 0 must have been stored.
    EXPECT_EQ(Prefs::GetInt("musicISON", 1), 0);

    auto& image = rider->Add<Image>();
    auto& label = rider->Add<Label>();
    sound->SetMusicBtn(image, label, sound->MusicOn);
    EXPECT_EQ(label.text, "背景音乐 OFF");
    EXPECT_FLOAT_EQ(image.color.a, 0.2f);

    // The second argument brings back the menu music, which has no ambience; the third, below,
    // brings the arctic music with its ambience.
    sound->SetMusicOn(true, true);
    EXPECT_EQ(Heard(), "music/menu -");
    sound->SetMusicOn(true, false, true);
    EXPECT_EQ(Heard(), "music/arctic ambience/arctic");
}

TEST_F(SoundTest, EffectsSwitchedOffStaySilentAlsoWhenTheGameResumes) {
    const AudioSource* glide = Glide();
    sound->SetSFXOn(false);
    // Resuming must not wake the loop that the switch has silenced. Ambience obeys the effects
    // switch too, so the tutorial starts its music alone, and switching effects on brings back
    // both loop and ambience.
    sound->UnPauseAllSFX();
    sound->PlayBackgroundMusicTutorial();
    EXPECT_FALSE(glide->IsPlaying());
    EXPECT_EQ(PlaySound(&SoundManager::Gold), nullptr);
    EXPECT_EQ(Glide(), nullptr);
    EXPECT_EQ(Heard(), "music/arctic -");

    sound->SetSFXOn(true);
    EXPECT_TRUE(glide->IsPlaying());
    EXPECT_EQ(Heard(), "music/arctic ambience/arctic");
}

TEST_F(SoundTest, AOneShotReturnsToItsPoolWhateverHappensMeanwhile) {
    Wait(3);
    const Ref<AudioSource> source = PlaySound(&SoundManager::Die);
    Wait(0.5f);
    Scenes::Load("Test");
    Scheduler::StopAll();
    Wait(0.5f);
    EXPECT_TRUE(source->IsPlaying());
    sound->PauseAllSFX();
    // The waits add up to 0.5 + 0.5 + Length - 0.9, which is 0.1 seconds past the clip's end. The
    // source must be back in the pool by then, although the scene was loaded, the routines were
    // stopped and the effects were paused on the way.
    Wait(sound->Die.Length() - 0.9f);
    EXPECT_EQ(PlaySound(&SoundManager::Gold), source.Get());
}

TEST_F(SoundTest, ThePoolGrowsOnlyIfItMay) {
    // The bound is inclusive, so PoolSize + 1 sounds start with no step between them, and the last
    // one needs the pool to grow.
    for (int i = 0; i <= sound->audioSourcePooler->PoolSize; ++i) ASSERT_TRUE(PlaySound(&SoundManager::Gold));
    sound->audioSourcePooler->PoolCanExpand = false;
    EXPECT_EQ(PlaySound(&SoundManager::Gold), nullptr);
    EXPECT_EQ(sound->PlaySoundOneTime({}), nullptr);
}

TEST_F(SoundTest, ALoopKeepsItsChildAndIsNotCutOffByAnEarlierStop) {
    AudioSource* glide = Glide();
    sound->StopSound(glide);
    // Stops twice and starts again a step later. The same child must be reused, and it must still
    // play after a full clip length, which shows both that it loops and that neither stop reaches
    // the new start.
    sound->StopSound(glide);
    Step();
    EXPECT_EQ(Glide(), glide);
    EXPECT_EQ(glide->Object().Path(), "Rider/TempAudio gliding");
    Wait(sound->Gliding.Length() + 1);
    EXPECT_TRUE(glide->IsPlaying());

    sound->StopSound(glide, "glide");
    Wait(0.15f);
    // Once the named stop has had its 0.15 seconds, resuming all effects must not bring the loop
    // back.
    sound->UnPauseAllSFX();
    EXPECT_FALSE(glide->IsPlaying());
}

TEST_F(SoundTest, ASceneDoesNotRestartMusicThatIsOnAlready) {
    rider->Add<Carrowen::Pathwright::BackgroundMusic>().SoundClip = sound->Chapter7;
    Step();
    EXPECT_EQ(Heard(), "music/seoul -");

    // Pausing tells "left alone" from "restarted": the twin asks for the same clip, and had it
    // played the clip again the source would no longer be paused.
    sound->backgroundMusic->Pause();
    const Ref<SceneObject> twin = Scene::Active().Add("Twin");
    twin->Add<Carrowen::Pathwright::PersistentBackgroundMusic>().SoundClip = sound->Chapter7;
    Step();
    EXPECT_TRUE(sound->backgroundMusic->IsPaused());
    EXPECT_FALSE(twin);
}

class LoadingMusicTest : public GameTest {};

TEST_F(LoadingMusicTest, TheMusicFadesOutOverTheLoadingScreenAndTheChapterMusicFollowsAtOnce) {
    Launch("--scene main_runtime");
    Drive("until tappable Play");
    const Ref<SoundManager> sound = SoundManager::Instance();
    const auto Heard = [&] {
        const auto name = [](const AudioSource* source) { return source->IsPlaying() ? source->clip.Name() : "-"; };
        return name(sound->backgroundMusic) + " " + name(sound->backgroundAmbienceSound);
    };
    ASSERT_EQ(Heard(), "music/menu -");
    Drive("tap Play\nuntil scene LoadingScreen\nwait 1.5");
    EXPECT_EQ(Heard(), "music/menu -") << "no silence while the chapter's card shows";
    // After 1.5 seconds on the loading screen the volume must be part of the way down, between 0.3
    // and 0.7. Once the chapter starts it must be exactly MusicVolume again, so the fade leaves
    // nothing behind.
    EXPECT_LT(sound->backgroundMusic->volume, 0.7f);
    EXPECT_GT(sound->backgroundMusic->volume, 0.3f);
    Drive("until scene Arctic");
    EXPECT_EQ(Heard(), "music/arctic ambience/arctic");
    EXPECT_EQ(sound->backgroundMusic->volume, sound->MusicVolume);
}
