#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/core/singleton/Singleton.h"
#include "game/ui/common/SoundSwitches.h"

class Button;
class Toggle;

namespace Kestrow::UI {

/// The menu's settings panel.
class MainSetting : public Singleton<MainSetting> {
public:
    /// The language of each of `Toggles`.
    static constexpr std::array<std::string_view, 5> kLanguageCodes{"EN", "KR", "CN", "TW", "JP"};

    Ref<Button> musicButton, sfxButton;  // each with the children that `SoundSwitches` looks for
    Ref<Button> TutorialBtn, logoutBtn, CopyBtn;
    Ref<Button> GitExBtn, FacebookLoginBtn;  // optional: neither has a service behind it
    Ref<Label> userIDText;
    Ref<Label> versionText;  // optional
    std::vector<Ref<Toggle>> Toggles;

    void SetUserData();
    void SetVersionText();
    void OnLanguageChanged(int index, bool isOn);
    void SetMusicBtnBySMOption() { switches.Refresh(); }
    void UpdateBtns() { SetMusicBtnBySMOption(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void BindButtons();
    void BindLanguages();
    void RefreshTexts();

    SoundSwitches switches;
};

}  // namespace Kestrow::UI
