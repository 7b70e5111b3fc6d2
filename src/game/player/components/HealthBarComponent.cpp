/*
 * Holds one health figure and sends it to the HUD bar, where there is one. Obstacles, hearts,
 * landings and flips turn level, rider and board numbers into an amount for AddHealth, which
 * applies the grace time after a hit and clamps the result. The timed drain goes past AddHealth,
 * so neither rule touches it. Init must run first, since it finds the player that the hit, bonus
 * and drain methods use.
 */
#include "game/player/components/HealthBarComponent.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/GameDataManager.h"
#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/player/states/MinigameState.h"
#include "game/run/flow/MaintainedData.h"
#include "game/ui/hud/HealthBarUI.h"

using Kestrow::GameDataManager;
using BoardAbilityType = BoardData::BoardAbilityType;
using AbilityType = CharacterData::AbilityType;

// Without game data the maximum keeps its present value. A frame that is already set skips the
// search, so its fill must be set with it if the own bar is to be drawn.
void HealthBarComponent::Init() {
    player = Object().Require<SnowBoardPlayer>();
    if (const auto* data = GameDataManager::Existing()) {
        const auto board = data->GetEquipedBoard();
        maxHealth = data->GetEquipedCharacter()->MaxHealthByCurrentLevel();
        if (board->GetAbilityType() == BoardAbilityType::MaxHealth) maxHealth += board->GetAbility();
    }
    if (const SceneObject* frame = HPComp ? nullptr : Object().Find("HP Comp")) {
        HPComp = frame->Require<SpriteRenderer>();
        HP = frame->At("HP").Require<SpriteRenderer>();
    }
    FillUp();
}

void HealthBarComponent::Restart() {
    Log::Info(Format("Restart maxHealth：{0},currHealth:{1}", maxHealth, currentHealth));
    FillUp();
}

void HealthBarComponent::ResetWithMaintainedData(const Carrowen::Pathwright::MaintainedData& data) {
    Log::Info(Format("ResetWithMaintainedData maxHealth：{0},currHealth:{1}", maxHealth, currentHealth));
    maxHealth = data.maxHealth;
    FillUp();
}

// Puts the next drain a whole interval away, so a refill is not followed at once by a loss.
void HealthBarComponent::FillUp() {
    currentHealth = maxHealth;
    nextDecreaseTime = Time::SinceSceneLoad() + decreaseInterval;
    Redraw(Change::Reset);
}

// Zero counts as a heal, and healing at full health returns without a redraw. A swallowed hit does
// not extend the grace time: with 0.2 seconds and a hit at 10.0, one at 10.1 is swallowed and one
// at 10.3 counts.
float HealthBarComponent::AddHealth(float amount) {
    const bool heals = amount >= 0;
    if (heals && currentHealth >= maxHealth) return currentHealth = maxHealth;

    const float now = Time::SinceSceneLoad();
    const bool swallowed = !heals && now <= lastHittedTime + immortalTime;
    if (!swallowed) currentHealth += amount;
    if (!swallowed && !heals) lastHittedTime = now;
    currentHealth = std::clamp(currentHealth, 0.0f, maxHealth);
    Redraw(heals ? Change::Heal : Change::Hit);
    return currentHealth;
}

void HealthBarComponent::OnHitNotSameColorObstacle() {
    const int amount = player->characterData->defense - GameDataManager::CurrentOrFirstLevel()->powerReduce;
    Log::Info(Format("damage:{0}", amount));
    player->colorComponent->PulseMaxLevel();
    // Subtracting the negative ability softens the hit: defense 5, powerReduce 20 and an ability
    // of -3 give -15 + 3 = -12.
    AddHealth(amount - player->BoardAbility(BoardAbilityType::DamageReduction));  // which is negative
}

void HealthBarComponent::OnHitSameColorObstacle() {
    const int amount = GameDataManager::CurrentOrFirstLevel()->powerIncrease;
    Log::Info(Format("addHealth:{0}", amount));
    player->colorComponent->PulseMaxLevel();
    AddHealth(amount + player->BoardAbility(BoardAbilityType::AdditionalRecovery));
}

void HealthBarComponent::GetHeartItem() {
    const int amount = player->RiderAbility(AbilityType::AdditionalRecovery);
    Log::Info(Format("额外恢复：{0}", amount));
    AddHealth(amount);
    if (auto* view = HealthBarUI::Existing()) view->GetHeartItem();
}

void HealthBarComponent::OnPerfectLanding() {
    const int amount = player->RiderAbility(AbilityType::perfectLandCoin);
    Log::Info(Format("获得完美落地能力恢复: {0}", amount));
    AddHealth(amount);
}

void HealthBarComponent::OnFlipCoin(float flips) {
    // The cast drops a part turn, so 2.7 flips at an ability of 3 heal 6.
    const int amount = static_cast<int>(flips) * player->RiderAbility(AbilityType::FlipCoin);
    Log::Info(Format("翻转金币奖励: {0},翻转次数 {1}", amount, flips));
    AddHealth(amount);
}

void HealthBarComponent::OnFrame() {
    if (hasOwnHealthBar) DrawOwnBar();
    if (isAutoDecrease) Drain();
}

// The due time does not move while the drain is held, so an overdue loss comes in the first frame
// after the hold ends.
void HealthBarComponent::Drain() {
    const bool held = player->isDead || FeverComponent::IsFeverOn() || player->CurrentState()->IsFlyingState() ||
                      player->IsIn<Kestrow::State::MinigameState>();
    if (held || Time::SinceSceneLoad() <= nextDecreaseTime) return;
    currentHealth -= decreaseAmount;
    nextDecreaseTime = Time::SinceSceneLoad() + decreaseInterval;
    Redraw(Change::Drain);
}

void HealthBarComponent::DrawOwnBar() {
    // The drain can leave the health below zero, and a negative scale would mirror the fill.
    const float ratio = Clamp01(currentHealth / maxHealth);
    HP->Object().SetLocalScale({ratio, 1, 1});
    const Color fill = Rgb(ratio >= 0.7f ? 0x32BF50 : ratio >= 0.3f ? 0xFF9E3E : 0xFF274B);
    HP->color = ratio == 1 ? kClear : fill;
    HPComp->color = ratio == 1 ? kClear : kBlack.WithAlpha(80 / 255.0f);
}

void HealthBarComponent::Redraw(Change change) const {
    if (auto* view = HealthBarUI::Existing()) {
        view->UpdateHealth(maxHealth, currentHealth, change == Change::Reset || change == Change::Heal,
                           change == Change::Reset, change == Change::Drain);
    }
}
