#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/core/singleton/Singleton.h"

class Graphic;
class Label;
namespace Carrowen::Tools {
class SimpleObjectPooler;
}

namespace Carrowen::Pathwright {

/// The one audio service: music, ambience, effects and the player's switches. It outlives scene loads.
class SoundManager : public Singleton<SoundManager> {
public:
    // Stored preferences.
    static constexpr std::string_view MUSIC_ISON = "musicISON", SFX_ISON = "sfxISON";
    static constexpr std::string_view MUSIC_VOLUMN = "musicVolumn", SFX_VOLUMN = "sfxVolumn";

    Ref<Tools::SimpleObjectPooler> audioSourcePooler;
    Ref<AudioSource> backgroundMusic, backgroundAmbienceSound;

    bool MusicOn = true;
    bool SfxOn = true;  // also governs the ambience
    float MusicVolume = 1, SfxVolume = 1, AmbienceVolumn = 1;
    float SFXfadeInTime = 0.1f, SFXfadeOutTime = 0.1f;  // seconds

    AudioClip MainMusic, Chapter1, Chapter2, Chapter3, Chapter4, Chapter5, Chapter6, Chapter7, Chapter8_Infinite;
    AudioClip Chapter1Am, Chapter2Am, Chapter3Am, Chapter4Am, Chapter5Am, Chapter6Am;

    // Blocks and pickups.
    AudioClip SameBlock, FailBlock, Magnet, Artifact, AdBox, Bronze, Silver, Gold, Heart, ColorSwitch;
    std::vector<AudioClip> Combo;  // rising
    // The ride.
    AudioClip OnBoarding, Gliding, RocketLaunch, LineRun;  // loops
    AudioClip FeverFull, FeverUse, AccelPedal, JumpPedal, ArtisticJumpPedal, Die, CountDown;
    AudioClip OnLandingSoundOpps, OnLandingSoundGood, OnLandingSoundGreat, OnLandingSoundPerfect;
    AudioClip MinigameSuccess, MinigameFail;
    std::vector<AudioClip> BoardDraft, HalfpipeJump;  // variants
    std::vector<AudioClip> OnFlipSounds;              // by the count of flips, less one
    // Menus and rewards.
    AudioClip UIClick, ChapterScroll, ChapterUnlock, BuyItem, OpenAdBox, MissionComplete, GalleryOpen, GalleryPiece;
    AudioClip CoinRewards, JewelRewards, LevelUP;
    AudioClip UnlockAudioSource, UpgradeAudioSource, LuckDrawAudioSource, SkateboardAudioSource;

    // Switches and volumes

    bool IsMusicOn() const;
    bool IsSFXOn() const;
    /// Switched on, it starts the menu's music, the tutorial's, or else the selected chapter's.
    void SetMusicOn(bool isOn, bool isMain = false, bool isTutorial = false);
    void SetSFXOn(bool isOn);
    float GetMusicVolumn() const;
    float GetSFXVolumn() const;
    void SetMusicVolumn(float volume);
    void SetSFXVolumn(float volume);
    /// Show a switch's state on its button.
    void SetMusicBtn(Graphic& image, Label& label, bool flag) const;
    void SetSFXBtn(Graphic& image, Label& label, bool flag) const;

    // Music and ambience

    void PlayBackgroundMusic(const AudioClip& clip);
    void PlayBackgroundAmbience(const AudioClip& clip);
    void StopBackground();
    /// Lowers the music to silence over `seconds` of real time, then stops it; new music ends the fade.
    void FadeOutBackground(float seconds);
    bool IsBackgroundFading() const { return musicFade.Running(); }
    void StopAmbienceBackground();
    AudioSource* GetBackgroundMusic() const { return backgroundMusic; }
    void PlayMainBackground();
    void PlayBackgroundMusicTutorial();
    void StopBackgroundMusicTutorial();
    void PlayBackgroundMusicBySelectedChapter();
    void PlayAmbienceSoundBySelectedChapter();

    // Effects. The source returned is null while effects are off. An empty name or tag means none.

    /// Without a position it sounds at the hero.
    AudioSource* PlaySoundOneTime(const AudioClip& clip, std::optional<Vec3> position = {});
    /// Plays on a child of `parent` that later calls with the same name use again. A new fade under a tag ends the
    /// one before.
    AudioSource* PlaySoundInParent(const AudioClip& clip, SceneObject& parent, bool isLoop, std::string_view name = {},
                                   std::string_view tag = {});
    /// Stops it after `SFXfadeOutTime`. Null does nothing.
    void StopSound(AudioSource* source, std::string_view tag = {});
    void RePlayWithFadeIn(AudioSource* source, std::string_view tag = {});
    void PauseAllSFX();
    void UnPauseAllSFX();
    void PlayTest() {}

    void OnCreate() override;

private:
    struct RunningEffect {
        Ref<AudioSource> source;
        RoutineHandle fadeOut;
    };

    static bool CanPlay(bool switchedOn, const AudioClip& clip, std::string_view missingClipLine);
    void StartEffect(AudioSource& source);
    void EndEffect(AudioSource& source);
    RunningEffect* FindRunning(const AudioSource& source);
    Routine RunOneShot(Ref<AudioSource> source);
    Routine FadeIn(Ref<AudioSource> source);
    Routine FadeOut(Ref<AudioSource> source);
    Routine FadeOutMusic(float seconds);

    std::vector<RunningEffect> runningEffects;
    RoutineHandle musicFade;
};

}  // namespace Carrowen::Pathwright

using Carrowen::Pathwright::SoundManager;

/// Plays one of the service's effects once: `PlaySound(&SoundManager::Gold)`.
AudioSource* PlaySound(AudioClip SoundManager::*clip, std::optional<Vec3> position = {});
