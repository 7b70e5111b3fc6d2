/*
 * Alternates between two states: a countdown that fills an image over `WaitSecond`, and a reward
 * button whose press credits `CoinMount` and starts the countdown again.
 */
#include "game/development/GetCoinButton.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/menu/balances/TopStatus.h"

void GetCoinButton::OnStart() {
    WaitCoinText->text = RewardCoinText->text = std::to_string(CoinMount);
    ChangeButton(true);
}

void GetCoinButton::ChangeButton(bool waiting) {
    WaitButton->SetActive(waiting);
    RewardButton->SetActive(!waiting);
    isWaiting = waiting;
    if (waiting) elapsedTime = 0;
}

void GetCoinButton::OnFrame() {
    if (!isWaiting) return;
    elapsedTime += Time::Delta();
    const auto wait = static_cast<float>(WaitSecond);
    // Returning here also keeps a wait of zero from reaching the division below.
    if (elapsedTime >= wait) return ChangeButton(false);

    WaitProgressImage->fillAmount = elapsedTime / wait;
    // Cut to whole seconds, so 3725.9 left reads 01:02:05 and the last second reads 00:00:00.
    const int left = static_cast<int>(wait - elapsedTime);
    WaitTimeText->text = Format("{0:D2}:{1:D2}:{2:D2}", left / 3600, left % 3600 / 60, left % 60);
}

void GetCoinButton::GetCoin() {
    dataManager->AddCoinByTest(CoinMount);
    TopStatusUI->UpdateUI();
    ChangeButton(true);
}
