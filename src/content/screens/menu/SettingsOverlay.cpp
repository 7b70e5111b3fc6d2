/*
 * Builds the settings dialog of the main menu and hands its controls to one MainSetting component
 * on the dialog's root. Sound switches, language tiles, account row, buttons and version label are
 * made as widgets, and references to them are stored in that component's fields. The language
 * tiles are the one group that gets listeners here. Their toggles are created first and joined
 * into a group afterwards, so that step must stay last.
 */
#include "content/screens/common/SoundSwitchRow.h"
#include "content/screens/menu/MenuParts.h"
#include "game/core/language/Tr.h"
#include "game/ui/menu/MainUITransition.h"
#include "game/ui/menu/settings/MainSetting.h"
#include "game/ui/menu/settings/SettingCheckbox.h"

using namespace widgets;

namespace {

using Kestrow::UI::MainSetting;

// Makes one tile whose Toggle and SettingCheckbox sit on the same object. The index must be valid
// for kLanguageCodes; its code names the object and completes the translation key.
Toggle& AddLanguageChoice(SceneObject& grid, int index) {
    const std::string code(MainSetting::kLanguageCodes[index]);
    Image& face = AddPanel(grid, "Language " + code, Sized(128, 52), {.lip = 4});
    auto& toggle = face.Object().Add<Toggle>();
    auto& look = face.Object().Add<SettingCheckbox>();
    look.toggle = toggle;
    look.ToggleTarget = face;
    look.OnColor = Rgb(0x8FF0E2);
    look.OffColor = kRow;
    // Must be set before the label below, which takes OffText as its first text.
    look.OnText = look.OffText = Tr("language." + code);  // its own name, in every language
    look.TextOnOff = AddLabel(face.Object(), "Name", Whole(8), {.text = look.OffText, .size = 21});
    toggle.mark = Hidden(AddPanel(face.Object(), "Rim", Whole(), {.color = kTeal, .ring = 3})).Object();
    // The listener ignores the new state it is passed and lets the checkbox read the toggle
    // itself. Capturing look by reference works because it lives on the same object as the toggle.
    toggle.onChanged.Add(look, [&look](bool) { look.OnValueChanged(); });
    return toggle;
}

void AddLanguages(SceneObject& card, MainSetting& settings) {
    AddLabel(card, "Language Caption", Top(0, 160, 400, 28),
             {.key = "settings.language", .size = 20, .color = kMuted, .icon = "language"})
        .iconColor = kMuted;
    SceneObject& grid = AddGrid(card, "Languages", Top(0, 240, 404, 116), 3, 10);
    // Toggles are pushed in the order of kLanguageCodes, so that a toggle's place in the list
    // matches the index of its code.
    for (int i = 0; i < std::ssize(MainSetting::kLanguageCodes); ++i)
        settings.Toggles.push_back(AddLanguageChoice(grid, i));
    // A second pass, because a toggle grouped inside the loop above would be given a list without
    // the tiles still to come.
    for (const Ref<Toggle>& toggle : settings.Toggles) toggle->group = settings.Toggles;
}

void AddAccount(SceneObject& card, MainSetting& settings) {
    SceneObject& row = AddPanel(card, "Account", Top(0, 348, 404, 56)).Object();
    settings.userIDText =
        AddLabel(row, "User ID", Inset(16, 6, 62, 6), {.size = 16, .align = Align::Left, .wrap = true});
    settings.CopyBtn = AddIconButton(row, "Copy ID", Right(29, 2, 46, 44), "copy", kViolet);
}

}  // namespace

void AddSettingsOverlay(const MenuFrame& frame) {
    const Dialog dialog = AddOverlayDialog(frame, "Settings Panel", MainUITransition::SETTING,
                                           {.size = {456, 530}, .y = -20, .titleKey = "t024"});
    SceneObject& card = dialog.card;
    auto& settings = dialog.root.Add<MainSetting>();
    const SoundSwitchRow switches = AddSoundSwitchRow(card, Top(0, 94, 404, 58));
    settings.musicButton = switches.music;
    settings.sfxButton = switches.sfx;
    AddLanguages(card, settings);
    AddAccount(card, settings);
    settings.TutorialBtn =
        AddButton(card, "Replay Tutorial", Bottom(-104, 100, 196, 60), {.key = "t027", .icon = "help", .size = 22});
    settings.logoutBtn = AddButton(card, "Log Out", Bottom(104, 100, 196, 60),
                                   {.color = kCoral, .key = "settings.log_out", .icon = "logout", .size = 22});
    settings.versionText = AddLabel(card, "Version", Bottom(0, 32, 400, 24), {.size = 16, .color = kMuted});
}
