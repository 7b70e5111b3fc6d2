/*
 * Runs the settings panel: sound switches, language, account buttons, user ID and version.
 * Handlers on the buttons and toggles are added once, in `OnStart`, while the language listener
 * comes and goes with each enabling. A language toggle that is turned on goes through
 * `OnLanguageChanged`, which sets the language and fetches the user's data again.
 */
#include "game/ui/menu/settings/MainSetting.h"

#include "device/Device.h"
#include "device/Shell.h"
#include "engine/host/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/language/LanguageManager.h"
#include "game/core/language/Tr.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/UserData.h"

namespace Kestrow::UI {

void MainSetting::OnCreate() {
    Singleton::OnCreate();
    // Found here because `OnEnable` follows and already refreshes the switches.
    switches = SoundSwitches::Find(musicButton->Object(), sfxButton->Object());
}

void MainSetting::OnEnable() {
    LanguageManager::LanguageChanged.Add(*this, [this] { RefreshTexts(); });
    // The language may have changed while the panel was disabled and not listening, so the texts
    // are redone at once.
    RefreshTexts();
}

void MainSetting::OnStart() {
    BindButtons();
    BindLanguages();
    if (FacebookLoginBtn) FacebookLoginBtn->Object().SetActive(false);
}

void MainSetting::OnDisable() {
    LanguageManager::LanguageChanged.Remove(*this);
}

void MainSetting::SetUserData() {
    // There may be no manager or no user yet; the label then keeps its text.
    const GameDataManager* data = GameDataManager::Existing();
    if (data && data->userData()) userIDText->text = Tr("User ID : {0}", data->userData()->userID);
}

void MainSetting::SetVersionText() {
    if (versionText) versionText->text = Tr("Version : {0}", Application::Current().version);
}

void MainSetting::OnLanguageChanged(int index, bool isOn) {
    // Switching languages can report twice, once for the toggle going off and once for the one
    // going on; only the latter counts.
    if (!isOn) return;
    // Index 2 gives "CN"; one outside the table, such as 7 or -1, falls back to "EN".
    LanguageManager::SetLanguage(kLanguageCodes[index >= 0 && index < std::ssize(kLanguageCodes) ? index : 0]);
    GameDataManager::Instance().GetUserDataFromBackend();
}

void MainSetting::BindButtons() {
    musicButton->onClick.Add(*this, [this] {
        SoundManager& sound = SoundManager::Instance();
        sound.SetMusicOn(!sound.MusicOn, true);
        // The sound manager holds the state, so the buttons are redrawn from it after the change.
        UpdateBtns();
    });
    sfxButton->onClick.Add(*this, [this] { switches.ToggleSfx(); });
    TutorialBtn->onClick.Add(*this, [] { GameDataManager::Instance().LoadTutorialScene(); });
    logoutBtn->onClick.Add(*this, [] { GameDataManager::Instance().LogOut(); });
    CopyBtn->onClick.Add(*this, [] {
        Device::Get().shell.CopyToClipboard(GameDataManager::Instance().userData()->userID);
        Device::Get().shell.Toast(Tr("settings.copied"));
    });
    if (GitExBtn) GitExBtn->onClick.Add(*this, [] { Log::Info("兑换礼品 TODO"); });
}

void MainSetting::BindLanguages() {
    const auto present = std::ranges::find(kLanguageCodes, LanguageManager::GetCountryCode());
    // Set before the listeners are added, so showing the present language doesn't count as
    // choosing it and causes no fetch. An unlisted code selects the first toggle.
    Toggles.at(present == kLanguageCodes.end() ? 0 : present - kLanguageCodes.begin())->SetOn(true);
    for (int i = 0; i < std::ssize(Toggles); ++i) {
        // Captures `i` by value, which ties each toggle to the code at the same index.
        Toggles[i]->onChanged.Add(*this, [this, i](bool isOn) { OnLanguageChanged(i, isOn); });
    }
}

void MainSetting::RefreshTexts() {
    SetMusicBtnBySMOption();
    SetUserData();
    SetVersionText();
}

}  // namespace Kestrow::UI
