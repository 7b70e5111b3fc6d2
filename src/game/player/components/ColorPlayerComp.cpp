// The colour rule. ColorPlayerCompPaint.cpp shows the colour.

#include "game/player/components/ColorPlayerComp.h"

#include "game/core/audio/SoundManager.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/HealthBarComponent.h"
#include "game/player/effects/HandsEffect.h"
#include "game/player/effects/PlayerEffectComp.h"
#include "game/player/states/FlyState.h"
#include "game/progression/missions/AchievementEvent.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/progression/missions/MissionQuest.h"
#include "game/progression/missions/TolvaneAchievement.h"
#include "game/progression/missions/clsUserAchievement.h"
#include "game/run/flow/LevelManager.h"
#include "game/run/theme/ThemeManager.h"
#include "game/ui/hud/InGameUICanvasComp.h"

using Carrowen::Pathwright::LevelManager;
using Kestrow::Event::AchievementEvent;

// The block's id is mapped through the theme's shuffle before comparing, because the hero's own
// set carries a shuffled id. Comparing the raw ids would match the wrong colours.
bool ColorPlayerComp::IsSameColorSet(const ColorSet& obsColor) const {
    return myColorSet.id == ThemeManager::Instance().GetShuffledId(obsColor.id);
}

void ColorPlayerComp::OnTriggerObstacle(const ColorSet& obsColor) {
    if (sbp->isDead) return;
    // Fever is asked first, so a fever during a flight counts as fever. Outside fever, a flying
    // hero breaks blocks of every colour as if they were his own.
    if (FeverComponent::IsFeverOn()) {
        BreakInFever(obsColor);
    } else if (sbp->CurrentState()->IsFlyingState() || IsSameColorSet(obsColor)) {
        BreakOwnColor(obsColor);
    } else {
        HitOtherColor();
    }
    // The branches above change `ComboValue`, so the display and the score multiplier are updated
    // only after them.
    ShowCombo();
    dataManager->SetMultiplierByCombo(ComboValue);
}

// A fever break raises the combo, but does not heal, does not count as a right colour and does not
// feed the fever component.
void ColorPlayerComp::BreakInFever(const ColorSet& obsColor) {
    CountBreak();
    if (!LevelManager::Instance().IsTutorial) OnBreakColorToAchievement(obsColor);
}

void ColorPlayerComp::BreakOwnColor(const ColorSet& obsColor) {
    Log::Info("撞上相同颜色的物体");
    clsUserAchievement::MassHealing(1);
    if (MissionQuestPlayerPrefs* counters = MissionQuest::RunCounters()) {
        ++counters->rightcolor;
        counters->save();
    }
    // Comes before the achievements, which compare missions with the combo that includes this
    // block.
    CountBreak();
    sbp->feverComponent->BreakBlock();
    OnBreakColorToAchievement(obsColor);
}

void ColorPlayerComp::HitOtherColor() {
    Log::Info("撞上不同颜色的物体");
    if (MissionQuestPlayerPrefs* counters = MissionQuest::RunCounters()) ++counters->Nowturnover;
    // Only the running combo is lost; `highComboInGame` keeps the best of the run.
    ComboValue = 0;
    hpComp->OnHitNotSameColorObstacle();
    effectComponent->WrongParticle();
    sbp->ShakeCamera();
    sbp->OnHittedByColorObstacle(false);
    PlaySound(&SoundManager::FailBlock, Object().Position());
}

void ColorPlayerComp::CountBreak() {
    // The combo goes up before the comparison: combo 4 with best 4 makes both 5, while combo 0
    // with best 5 gives 1 and leaves the best at 5. The sound below also depends on the raised
    // value.
    highComboInGame = std::max(highComboInGame, ++ComboValue);
    effectComponent->CorrectParticle();
    hpComp->OnHitSameColorObstacle();
    sbp->OnHittedByColorObstacle(true);
    PlaySameBlockSoundByCombo();
}

void ColorPlayerComp::ShowCombo() {
    for (const auto& hand : handsEffect) hand->SetEffect(ComboValue);
    if (auto* hud = InGameUICanvasComp::Existing()) hud->UpdateCombo(ComboValue);
}

void ColorPlayerComp::OnBreakColorToAchievement(const ColorSet& obsColor) {
    using enum AchievementGameEventType;
    const auto* missions = Kestrow::Achievement::AchievementManager::Existing();
    if (!missions) return;
    const int colorId = ThemeManager::Instance().GetShuffledId(obsColor.id);
    const bool airborne = sbp->IsIn<Kestrow::State::JumpState, Kestrow::State::FlyState>();

    // An event reaches every mission of its type, so each type is raised once however many slots count it.
    std::vector<AchievementGameEventType> due;
    for (const auto& mission : missions->selectedAchievement) {
        // Skips empty slots and types already due. A type whose first mission did not qualify is
        // still tried with the next one.
        if (!mission || std::ranges::count(due, mission->eventType)) continue;
        const auto type = mission->eventType;
        // Relies on the four jump types standing next to each other in the enum.
        const bool needsJump = type >= JumpBreakColor1 && type <= JumpBreakColor4;
        const bool countsBlock = mission->isCurrentAchievementBreakSameBlock(colorId) && (airborne || !needsJump);
        // A combo mission is due only when the combo beats its progress: at progress 7, a combo of
        // 8 raises the event with the value 8, and a combo of 7 raises nothing.
        if (countsBlock || (type == CompleteCombo && ComboValue > mission->ProgressCurrent)) due.push_back(type);
    }
    for (const auto type : due) AchievementEvent::Raise(type, type == CompleteCombo ? ComboValue : 1);
}

void ColorPlayerComp::PlaySameBlockSoundByCombo() {
    constexpr std::array kComboSteps{3, 5, 10, 15, 30};  // from each on, the next clip plays
    // Counts the steps at or below the combo: 2 gives 0 and the plain block sound, 4 gives 1 and
    // the first clip, 5 gives 2 and the second.
    const size_t reached = std::ranges::upper_bound(kComboSteps, ComboValue) - kComboSteps.begin();
    SoundManager& sounds = SoundManager::Instance();
    // If fewer clips are set up than there are steps, the higher combos fall back to the plain
    // sound.
    const bool hasClip = reached > 0 && reached <= sounds.Combo.size();
    sounds.PlaySoundOneTime(hasClip ? sounds.Combo[reached - 1] : sounds.SameBlock, Object().Position());
}
