/*
 * Turns the coins collected in a run into a payout and supplies the animations that show it.
 * PayClear is the full path: it gets the amount from Earnings, records it for the missions and
 * achievements, banks it, and returns it so that the caller can display the same number. The
 * remaining functions only animate and change no balance.
 */
#include "game/ui/results/RunResults.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/routine/Scheduler.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "game/core/text/KestrowUtil.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/GameDataManager.h"
#include "game/data/Saturating.h"
#include "game/data/records/BoardData.h"
#include "game/data/store/DataManager.h"
#include "game/progression/missions/MissionQuest.h"
#include "game/progression/missions/MissionQuestPlayerPrefs.h"
#include "game/progression/missions/clsUserAchievement.h"
#include "game/ui/effects/CoinCollectEffect.h"

namespace RunResults {

int Earnings(int64_t runCoins) {
    const auto boardFactor = static_cast<float>(Kestrow::DataManagerBase::Active().GetEquipedBoard()->CoinAdition);
    // With a board factor of 2, a wheel multiple of 1.5 and 100 coins, this gives 300.
    const float earned =
        Kestrow::DataManager::getTurntableRewardMultiple() * (boardFactor * static_cast<float>(runCoins));
    return std::max(0, Saturate(earned));  // a run never costs coins
}

void Bank(int coins) {
    if (auto* game = Kestrow::GameDataManager::Existing()) game->AddCoin(coins);
}

int PayClear(int64_t runCoins) {
    const int earned = Earnings(runCoins);
    // Without run counters the mission part is skipped, but the coins are still counted for the
    // achievement and banked. The counter is overwritten with this run's earnings, not added to.
    if (MissionQuestPlayerPrefs* counters = MissionQuest::RunCounters()) {
        counters->goldcoin = earned;
        counters->save();
    }
    clsUserAchievement::NumberOfGoldCOINS(earned);
    Bank(earned);
    return earned;
}

Routine FillBar(Ref<Slider> bar, float value) {
    // The callback holds its own Ref to the bar, since it is called over many frames.
    RoutineHandle filling = Tween::Value(*bar, 0, value, {.duration = 1}, [bar](float now) { bar->SetValue(now); });
    co_await filling;
}

void CountCoins(const Component& screen, Label& label, int from, int to) {
    Scheduler::Run(screen, KestrowUtil::TextAddAnimation(label, from, to, 1, kCountingYellow),
                   {.segment = Segment::RealTime});
}

void ShowerCoins(const Component& screen, CoinCollectEffect& effect, UiRect& destination, int amount) {
    // The caller may pass a shared effect, so its target, animator and parent are all set before
    // it starts.
    effect.CoinDestination = destination;
    effect.CoinAnimator = destination.Object().Get<Animator>();
    effect.Object().SetParent(&screen.Object());
    effect.ShowMainUICoinEffect(amount);
}

}  // namespace RunResults
