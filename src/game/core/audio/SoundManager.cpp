/*
 * Runs one music source and one ambience source, and stores the player's two switches and volumes
 * in Prefs. Both kinds of sound pass through CanPlay and then PlayLoop: the music obeys MusicOn,
 * the ambience SfxOn. The handle musicFade holds the running fade of the music, and starting or
 * stopping music cancels it. The chapter functions look up the selected chapter at each call and
 * turn it into a clip.
 */
#include "game/core/audio/SoundManager.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Label.h"
#include "game/core/language/LanguageManager.h"
#include "game/data/DataManagerBase.h"

// The switches, the music and the ambience. The effects are in SoundManagerEffects.cpp.

namespace Carrowen::Pathwright {
namespace {

/// The data manager is asked anew each time: this service is older than it, and outlives a log-out.
int SelectedChapter() {
    const auto user = Kestrow::DataManagerBase::Active().userData();
    return user ? user->selectChapterID : 0;
}

void PlayLoop(AudioSource& source, const AudioClip& clip, float volume) {
    source.clip = clip;
    source.volume = volume;
    source.loop = true;
    source.Play();
}

void ShowSwitch(Graphic& image, Label& label, std::string_view nameKey, bool on) {
    constexpr float kOffAlpha = 0.2f;
    image.color.a = on ? 1 : kOffAlpha;
    label.text = Format(on ? "{0} ON" : "{0} OFF", LanguageManager::GetCurrentLanguageByCountryCode(nameKey));
}

}  // namespace

void SoundManager::OnCreate() {
    Singleton::OnCreate();
    Object().KeepAcrossLoads();
    MusicOn = IsMusicOn();
    SfxOn = IsSFXOn();
}

// An unset preference reads as 1, so music is on until the player switches it off.
bool SoundManager::IsMusicOn() const {
    return Prefs::GetInt(MUSIC_ISON, 1) == 1;
}

bool SoundManager::IsSFXOn() const {
    return Prefs::GetInt(SFX_ISON, 1) == 1;
}

void SoundManager::SetMusicOn(bool isOn, bool isMain, bool isTutorial) {
    // Set before anything plays, because CanPlay reads it and would otherwise refuse the start
    // calls below.
    MusicOn = isOn;
    Prefs::SetInt(MUSIC_ISON, isOn);
    if (!isOn) {
        StopBackground();
    } else if (isMain) {
        PlayMainBackground();
    } else if (isTutorial) {
        PlayBackgroundMusicTutorial();
    } else {
        PlayBackgroundMusicBySelectedChapter();
    }
}

void SoundManager::SetSFXOn(bool isOn) {
    // UnPauseAllSFX returns early while this is false, so it must be set before the branch.
    SfxOn = isOn;
    Prefs::SetInt(SFX_ISON, isOn);
    if (isOn) {
        UnPauseAllSFX();
        PlayAmbienceSoundBySelectedChapter();
    } else {
        PauseAllSFX();
        StopAmbienceBackground();
    }
}

float SoundManager::GetMusicVolumn() const {
    return Prefs::GetFloat(MUSIC_VOLUMN, 1);
}

float SoundManager::GetSFXVolumn() const {
    return Prefs::GetFloat(SFX_VOLUMN, 1);
}

void SoundManager::SetMusicVolumn(float volume) {
    Prefs::SetFloat(MUSIC_VOLUMN, volume);
    MusicVolume = volume;
}

void SoundManager::SetSFXVolumn(float volume) {
    Prefs::SetFloat(SFX_VOLUMN, volume);
    SfxVolume = volume;
}

void SoundManager::SetMusicBtn(Graphic& image, Label& label, bool flag) const {
    ShowSwitch(image, label, "t025", flag);
}

void SoundManager::SetSFXBtn(Graphic& image, Label& label, bool flag) const {
    ShowSwitch(image, label, "t026", flag);
}

void SoundManager::PlayBackgroundMusic(const AudioClip& clip) {
    // A fade still running would keep lowering the new tune's volume and then stop it.
    musicFade.Stop();
    if (CanPlay(MusicOn, clip, "Sound Error: Music is not exist")) PlayLoop(*backgroundMusic, clip, MusicVolume);
}

void SoundManager::PlayBackgroundAmbience(const AudioClip& clip) {
    if (CanPlay(SfxOn, clip, "Sound Error: Ambience is not exist")) {
        PlayLoop(*backgroundAmbienceSound, clip, AmbienceVolumn);
    }
}

void SoundManager::StopBackground() {
    musicFade.Stop();
    if (backgroundMusic) backgroundMusic->Stop();
}

void SoundManager::FadeOutBackground(float seconds) {
    musicFade.Stop();
    if (!backgroundMusic || !backgroundMusic->IsPlaying()) return;
    if (seconds <= 0) return StopBackground();
    musicFade = StartRoutine(FadeOutMusic(seconds));
}

Routine SoundManager::FadeOutMusic(float seconds) {
    const float from = backgroundMusic->volume;
    for (float left = seconds; left > 0 && backgroundMusic; left -= Time::RealDelta()) {
        // Scales the starting volume by the time left: from 0.8 over 2 seconds, with 0.5 left,
        // gives 0.2. PlayLoop sets the volume anew for the next tune.
        backgroundMusic->volume = from * left / seconds;
        co_await NextFrame{};
    }
    StopBackground();
}

void SoundManager::StopAmbienceBackground() {
    if (backgroundAmbienceSound) backgroundAmbienceSound->Stop();
}

// The stops come first so that the old tune and the ambience end even when CanPlay refuses the
// main music.
void SoundManager::PlayMainBackground() {
    StopBackground();
    StopAmbienceBackground();
    PlayBackgroundMusic(MainMusic);
}

void SoundManager::PlayBackgroundMusicTutorial() {
    PlayBackgroundMusic(Chapter1);
    PlayBackgroundAmbience(Chapter1Am);
}

void SoundManager::StopBackgroundMusicTutorial() {
    StopBackground();
    StopAmbienceBackground();
}

void SoundManager::PlayBackgroundMusicBySelectedChapter() {
    const std::array tunes = {Chapter1, Chapter2, Chapter3, Chapter4, Chapter5, Chapter6, Chapter7, Chapter8_Infinite};
    // The id is a zero-based index: 0 is Chapter1 and 7 is Chapter8_Infinite. A negative id
    // becomes a huge size_t, so it falls back to Chapter1 like one past the end.
    const size_t chapter = SelectedChapter();
    PlayBackgroundMusic(chapter < tunes.size() ? tunes[chapter] : tunes.front());
    PlayAmbienceSoundBySelectedChapter();
}

void SoundManager::PlayAmbienceSoundBySelectedChapter() {
    const std::array ambiences = {Chapter1Am, Chapter2Am, Chapter3Am, Chapter4Am, Chapter5Am, Chapter6Am};
    const size_t chapter = SelectedChapter();
    // There are six ambiences for eight tunes, so ids 6 and 7 share Chapter6Am, as does an id out
    // of range.
    PlayBackgroundAmbience(chapter < ambiences.size() ? ambiences[chapter] : ambiences.back());
}

bool SoundManager::CanPlay(bool switchedOn, const AudioClip& clip, std::string_view missingClipLine) {
    // Being switched off is a normal refusal and stays silent; a missing clip is logged only when
    // it would have played.
    if (switchedOn && !clip) Log::Filtered("Sound", missingClipLine);
    return switchedOn && clip;
}

}  // namespace Carrowen::Pathwright
