/*
 * Runs a wheel whose prize is settled before it moves. After the video, Spin draws the sector,
 * stores its multiple or coins together with the used spin, and starts the tween; Finish then only
 * shows what is already stored. In between isClose is false, which blocks a second spin and
 * closing through setGameOver. Settle runs the same ending at once when the component is disabled
 * or the game quits.
 */
#include "game/progression/draws/MultipleCoinLuckDraw.h"

#include "engine/animation/Tween.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/language/Tr.h"
#include "game/core/sdk/RewardedVideo.h"
#include "game/core/text/NumberTexts.h"
#include "game/core/timing/Timer.h"
#include "game/data/GameDataManager.h"
#include "game/data/Saturating.h"
#include "game/data/store/DataManager.h"
#include "game/data/store/StoredMoments.h"
#include "game/progression/offers/BoardEarnings.h"
#include "game/ui/menu/balances/TotalCoinUIText.h"

using Kestrow::DataManager;
using Kestrow::GameDataManager;
namespace StoredMoments = Kestrow::StoredMoments;

namespace {

void StartWheelRest() {
    DataManager::setTurntableRewardCountDown(std::to_string(WallClock::Now()));
}

}  // namespace

int64_t MultipleCoinLuckDraw::RefillSpins() {
    constexpr int64_t tick = 28'800'000;  // ms from the first spin to the refill
    if (DataManager::getSurplusNumber() >= totalNumber) return tick;
    // An unreadable start counts as 0, which is long past, so the refill comes at once. With the
    // first spin two hours ago, 28,800,000 - 7,200,000 leaves 21,600,000 ms.
    const int64_t left = tick + StoredMoments::Read(DataManager::getCountDown()).value_or(0) - WallClock::Now();
    if (left > 0) return left;
    DataManager::setSurplusNumber(totalNumber);
    return tick;
}

void MultipleCoinLuckDraw::init() {
    ShowSpinsLeft();
    selectedAwards->SetActive(false);
    selectedAwards->SetLocalRotation(kNoRotation);
    node->SetLocalRotation(kNoRotation);
}

void MultipleCoinLuckDraw::OnFrame() {
    ShowSpinsLeft();
    if (isClose) luckDrawCountDownText->text = updateTurntableRewardCountDown();
    luckDrawCountDownText->Object().GetInParent<Button>()->interactable = CanSpin();
}

void MultipleCoinLuckDraw::ShowSpinsLeft() {
    recoveryCountDownText->text = GetSecondString(RefillSpins());
    turntableNumberText->text = Format("({0}/{1})", DataManager::getSurplusNumber(), totalNumber);
}

bool MultipleCoinLuckDraw::CanSpin() const {
    // A rest stores a time in place of "-1", so the wheel stays blocked until "-1" is stored
    // again.
    return isClose && DataManager::getTurntableRewardCountDown() == "-1" && DataManager::getSurplusNumber() > 0;
}

void MultipleCoinLuckDraw::OnRandomClick() {
    if (CanSpin()) ShowRewardedVideo(*this, [this] { Spin(); });
}

int MultipleCoinLuckDraw::setProbability() {
    int roll = Random::Int(0, 100);
    Log::Info(Format("概率值  :  {0}", roll));
    // The chances add up to 100, and each sector passed takes its own off the roll: 47 becomes 17,
    // then 2, which is below 5 and ends at sector 2.
    int sector = 0;
    while (roll >= kSectors.at(sector).chance) roll -= kSectors[sector++].chance;
    DataManager::setTurntableRewardMultiple(kSectors[sector].multiple);
    return sector;
}

void MultipleCoinLuckDraw::Spin() {
    constexpr float kWholeTurns = 7200;  // degrees

    isClose = false;
    const int sector = setProbability();
    endAngle = sector * kSectorDegrees;
    StartWheelRest();  // already now, or a game that is killed during the turn would keep the multiple for ever
    selectedAwards->SetActive(false);
    // The coins are stored with the spin, as the multiples are, so that a kill during the turn loses none of them.
    rewardCoin = SetRewardCoin(kSectors.at(sector).hours);
    if (rewardCoin > 0) {
        // Held before the coins are added, or the balance would give the prize away during the
        // turn.
        Kestrow::UI::TotalCoinUIText::Hold(true);  // until the wheel has shown the prize
        GameDataManager::Instance().AddCoin(Saturate(rewardCoin));
    }

    const int surplusNumber = DataManager::getSurplusNumber() - 1;
    DataManager::setSurplusNumber(surplusNumber);
    // Only the first spin of a full set starts the clock, when 3 drops to 2; later spins leave the
    // refill time alone.
    if (surplusNumber == totalNumber - 1) DataManager::setCountDown(std::to_string(WallClock::Now()));

    PlaySound(&SoundManager::LuckDrawAudioSource);
    // The whole turns are 20 times 360, so the wheel rests at endAngle: sector 2 runs to 7320,
    // which looks like 120.
    turning = Tween::Value(*this, Repeat(node->LocalEuler().z, 360), static_cast<float>(endAngle) + kWholeTurns,
                           {.duration = 5, .easing = Easing::InOutCirc, .onDone = {*this, [this] { Finish(); }}},
                           [this](float degrees) {
                               node->SetLocalEuler({0, 0, degrees});
                           });
}

void MultipleCoinLuckDraw::Finish() {
    const Sector& sector = kSectors.at(endAngle / kSectorDegrees);
    rewardOne->SetActive(sector.hours == 0);
    rewardTwo->SetActive(sector.hours > 0);
    if (sector.hours == 0) {
        rewardOneText->text = Tr(sector.textKey);
    } else {
        rewardTwoText->text = GameDataManager::SetCoinString(rewardCoin);
    }
    rewardWindow->SetActive(true);
    PlaySound(&SoundManager::MissionComplete);

    // Written again so that the rest counts from the shown prize, not from the start of the turn.
    StartWheelRest();
    // Turned against the wheel, so that the marker lies over the sector won.
    selectedAwards->SetLocalEuler({0, 0, -endAngle});
    selectedAwards->SetActive(true);
    Log::Info(Format("setAngle : {0}", endAngle));
    isClose = true;
    Timer::Schedule(*this, 2, [this] { RewardWindowClose(); });
}

void MultipleCoinLuckDraw::RewardWindowClose() {
    // The timer and Settle can both get here for one spin; the exchange lets only the first
    // release the hold.
    if (std::exchange(rewardCoin, 0) > 0) Kestrow::UI::TotalCoinUIText::Hold(false);
    rewardWindow->SetActive(false);
}

void MultipleCoinLuckDraw::Settle() {
    if (!GameDataManager::IsExist()) return;
    // Stopped first, so that the tween can't call Finish a second time.
    turning.Stop();
    if (!isClose) Finish();
    RewardWindowClose();
}

void MultipleCoinLuckDraw::setGameOver() {
    if (isClose) Object().SetActive(false);
}

int64_t MultipleCoinLuckDraw::SetRewardCoin(int hours) {
    // Earnings of 2.5 over 2 hours give 2.5 * 7200 = 18000. A multiple has 0 hours and so gives 0,
    // which Spin takes as no coins to add.
    return static_cast<int64_t>(OwnedBoardEarnings() * static_cast<float>(hours * 3600));
}

std::string MultipleCoinLuckDraw::GetSecondString(int64_t ms) {
    return CountdownText(ms);
}

std::string MultipleCoinLuckDraw::updateTurntableRewardCountDown() {
    const std::string countdown = GameDataManager::Instance().updateTurntableRewardCountDown();
    return countdown == GameDataManager::kWheelIdleText ? Tr("免费") : countdown;
}
