/*
 * Creates the language, sound, FirstIn and notification services and fills in the assets they work
 * with. The sound service is the largest: it gets one source for music, one for ambience, a pool
 * of objects for short effects, and a clip for each of its slots. Language and sound are described
 * by builder functions and made from templates, and the other two are added to the scene directly.
 */
#include "content/CoreServices.h"

#include "engine/base/Format.h"
#include "game/core/audio/SimpleObjectPooler.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/language/LanguageManager.h"
#include "game/core/platform/NotificationManager.h"
#include "game/core/sdk/FirstIn.h"

namespace {

// Puts the folder in front, so callers give only the bare name: "magnet" becomes "effects/magnet".
AudioClip Effect(const std::string& name) {
    return AudioClip("effects/" + name);
}

/// name_1, name_2, ...
std::vector<AudioClip> Effects(const std::string& name, int count) {
    // Numbers start at 1 and include the count, so "combo" with 5 gives effects/combo_1 to
    // effects/combo_5. A count of zero gives an empty list.
    std::vector<AudioClip> clips;
    for (int number = 1; number <= count; ++number) clips.push_back(Effect(Format("{0}_{1}", name, number)));
    return clips;
}

/// The clips are numbered by chapter identity, not by display position: Seoul is the seventh.
void SetBackgrounds(SoundManager& sound) {
    sound.MainMusic = AudioClip("music/menu");
    sound.Chapter1 = AudioClip("music/arctic");
    sound.Chapter2 = AudioClip("music/china");
    sound.Chapter3 = AudioClip("music/japan");
    sound.Chapter4 = AudioClip("music/egypt");
    sound.Chapter5 = AudioClip("music/italy");
    sound.Chapter6 = AudioClip("music/sea");
    sound.Chapter7 = AudioClip("music/seoul");
    sound.Chapter8_Infinite = AudioClip("music/neo_city");

    sound.Chapter1Am = AudioClip("ambience/arctic");
    sound.Chapter2Am = AudioClip("ambience/bamboo");
    sound.Chapter3Am = AudioClip("ambience/garden");
    sound.Chapter4Am = AudioClip("ambience/desert");
    sound.Chapter5Am = AudioClip("ambience/waterside");
    sound.Chapter6Am = AudioClip("ambience/city");  // shared by Sea, Seoul and Neo City
}

void SetPickupEffects(SoundManager& sound) {
    sound.SameBlock = Effect("same_block");
    // The count fixes how many numbered clips are asked for, so a sixth combo sound needs both a
    // clip named combo_6 and a 6 here.
    sound.Combo = Effects("combo", 5);
    sound.FailBlock = Effect("fail_block");
    sound.Magnet = Effect("magnet");
    sound.Artifact = Effect("artifact");
    sound.AdBox = Effect("ad_box");
    sound.Bronze = Effect("bronze");
    sound.Silver = Effect("silver");
    sound.Gold = Effect("gold");
    sound.Heart = Effect("heart");
    sound.ColorSwitch = Effect("color_switch");
}

void SetRideEffects(SoundManager& sound) {
    sound.OnBoarding = Effect("on_boarding");
    // Effects returns a list and Effect a single clip, so the type of the slot decides which
    // helper fits.
    sound.BoardDraft = Effects("board_draft", 3);
    sound.Gliding = Effect("gliding");
    sound.RocketLaunch = Effect("rocket_launch");
    sound.LineRun = Effect("line_run");
    sound.FeverFull = Effect("fever_full");
    sound.FeverUse = Effect("fever_use");
    sound.AccelPedal = Effect("accel_pedal");
    sound.JumpPedal = Effect("jump_pedal");
    sound.ArtisticJumpPedal = Effect("artistic_jump_pedal");
    sound.HalfpipeJump = Effects("halfpipe_jump", 3);
    sound.OnFlipSounds = Effects("flip", 8);
    sound.OnLandingSoundOpps = Effect("landing_oops");
    sound.OnLandingSoundGood = Effect("landing_good");
    sound.OnLandingSoundGreat = Effect("landing_great");
    sound.OnLandingSoundPerfect = Effect("landing_perfect");
    sound.MinigameSuccess = Effect("minigame_success");
    sound.MinigameFail = Effect("minigame_fail");
    sound.Die = Effect("die");
    sound.CountDown = Effect("count_down");
}

void SetMenuEffects(SoundManager& sound) {
    sound.UIClick = Effect("ui_click");
    sound.ChapterScroll = Effect("chapter_scroll");
    sound.ChapterUnlock = Effect("chapter_unlock");
    sound.BuyItem = Effect("buy_item");
    sound.OpenAdBox = Effect("open_ad_box");
    sound.MissionComplete = Effect("mission_complete");
    sound.GalleryOpen = Effect("gallery_open");
    sound.GalleryPiece = Effect("gallery_piece");
    sound.CoinRewards = Effect("coin_rewards");
    sound.JewelRewards = Effect("jewel_rewards");
    sound.LevelUP = Effect("level_up");
    // The slots with AudioSource in their names take a clip like the others, not a source.
    sound.UnlockAudioSource = Effect("unlock");
    sound.UpgradeAudioSource = Effect("upgrade");
    sound.LuckDrawAudioSource = Effect("luck_draw");
    sound.SkateboardAudioSource = Effect("skateboard");
}

// Music and ambience sit on child objects with a source each, so both can sound at once and be
// controlled apart.
void BuildSoundService(SceneObject& service) {
    auto& sound = service.Add<SoundManager>();
    sound.backgroundMusic = service.AddChild("Music").Add<AudioSource>();
    sound.backgroundAmbienceSound = service.AddChild("Ambience").Add<AudioSource>();

    auto& pool = service.AddChild("Effects").Add<Carrowen::Tools::SimpleObjectPooler>();
    // What the pool holds is an object with nothing on it but an AudioSource; the clip is not part
    // of the template.
    pool.GameObjectToPool = Template("Effect", [](SceneObject& effect) { effect.Add<AudioSource>(); });
    pool.PoolSize = 32;
    sound.audioSourcePooler = pool;

    SetBackgrounds(sound);
    SetPickupEffects(sound);
    SetRideEffects(sound);
    SetMenuEffects(sound);
}

void BuildLanguageService(SceneObject& service) {
    auto& language = service.Add<LanguageManager>();
    // Unicode gives many Han characters one code point although their shapes differ by region, so
    // each of these languages needs a font region of its own.
    language.fontKo = FontRegion::Korean;
    language.fontJP = FontRegion::Japanese;
    language.fontCN = FontRegion::Simplified;
    language.fontTW = FontRegion::Traditional;
}

}  // namespace

// KeepAcrossLoads is called here for the language and notification objects only. A service added
// to this function needs that call, or one of its own, to outlive the scene it starts in.
void AddCoreServices(Scene& scene) {
    // As templates, so that each is wired whole before its hooks run.
    Template("LanguageManager", BuildLanguageService).Instantiate().KeepAcrossLoads();
    Template("SoundManager", BuildSoundService).Instantiate();
    // FirstIn and NotificationManager have no fields to fill here, so they do without a template.
    scene.Add("FirstIn").Add<FirstIn>();

    SceneObject& notifications = scene.Add("NotificationManager");
    notifications.Add<NotificationManager>();
    notifications.KeepAcrossLoads();
}
