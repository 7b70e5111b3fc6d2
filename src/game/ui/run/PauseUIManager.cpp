/*
 * Runs the pause screen. OnCreate binds the buttons once, while OnEnable refreshes the balances
 * and sound switches at each opening. Restart and Home bank the run through the LevelManager
 * before they ask it to change the game, and Resume goes through a countdown.
 */
#include "game/ui/run/PauseUIManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Names.h"
#include "game/core/language/LanguageManager.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/GameDataManager.h"
#include "game/run/flow/GameManager.h"
#include "game/run/flow/LevelManager.h"

using Carrowen::Pathwright::GameManager;
using Carrowen::Pathwright::LevelManager;

void PauseUIManager::OnCreate() {
    DataManagerAccessClassParent::OnCreate();
    switches = SoundSwitches::Find(*musicBtn, *sfxBtn);
    // Taken from the switch object itself, which must therefore carry a Button, while musicButton
    // is a field of its own.
    sfxButton = sfxBtn->Require<Button>();
    RestartBtn->Object().SetActive(true);
    RestartBtn->onClick.Add(*this, [this] { Restart(); });
    HomeBtn->onClick.Add(*this, [this] { GoHome(); });
    ResumeBtn->onClick.Add(*this, [] { GameManager::Instance().UnPauseByCountdown(); });
    musicButton->onClick.Add(*this, [this] { musicButtons(); });
    sfxButton->onClick.Add(*this, [this] { switches.ToggleSfx(); });
}

void PauseUIManager::OnEnable() {
    coinText->text = AmountText(dataManager->totalCoin());
    jewelText->text = AmountText(dataManager->totalJewel());
    keyText->text = AmountText(dataManager->totalKeys());
    // Added at each opening and removed in OnDisable, so handlers do not pile up and a hidden
    // screen is not refreshed.
    LanguageManager::LanguageChanged.Add(*this, [this] { SetMusicBtnBySMOption(); });
    // Also refreshed directly, because a change made while the screen was hidden did not reach the
    // handler.
    SetMusicBtnBySMOption();
}

void PauseUIManager::OnDisable() {
    LanguageManager::LanguageChanged.Remove(*this);
}

void PauseUIManager::musicButtons() {
    switches.ToggleMusic(false);
}

void PauseUIManager::SetMusicBtnBySMOption() {
    switches.Refresh();
}

void PauseUIManager::Destroy() {
    // Clears every handler on these buttons, including any added by other code.
    for (const Ref<Button>& button : {musicButton, sfxButton, RestartBtn, HomeBtn, ResumeBtn}) button->onClick.Clear();
}

void PauseUIManager::Restart() {
    if (auto* game = Kestrow::GameDataManager::Existing()) game->RetryChapterBtnClicked();
    // Has to come before RestartGame, so that the run's coins are banked while that run is still
    // the current one.
    LevelManager::Instance().BankLeftRun();
    LevelManager::Instance().RestartGame();
}

void PauseUIManager::GoHome() {
    LevelManager::Instance().BankLeftRun();
    LevelManager::Instance().GotoLevel(SceneNames::kMenu);
}
