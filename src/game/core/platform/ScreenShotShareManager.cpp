/*
 * Runs a panel that shows the latest screenshot and lets the player share or save it. Enabling
 * loads the preview and hooks up the buttons; disabling unhooks them, so reopening does not stack
 * handlers.
 */
#include "game/core/platform/ScreenShotShareManager.h"

#include "device/Device.h"
#include "engine/host/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/language/Tr.h"
#include "game/core/platform/ScreenshotManager.h"

namespace {

constexpr const char* kGameName = "Tolvane";
constexpr const char* kDownloadLink = "https://tolvane.example/download";
constexpr const char* kAlertButton = "OK";

// The button index goes unused because the alert offers just one button.
void NoteAlertClosed(int /*button*/) {
    Log::Info("Alert dialog closed");
    Log::Info(Format("ButtonPressed={0}", kAlertButton));
}

}  // namespace

void ScreenShotShareManager::OnEnable() {
    // Fetched at each opening, so the capture has to come before the panel is activated.
    screenShotImage->sprite = ScreenshotManager::Instance().Preview();
    if (facebookBtn) facebookBtn->Object().SetActive(false);
    shareBtn->onClick.Add(*this, [this] { Share(); });
    imageSaveBtn->onClick.Add(*this, [this] { Save(); });
    closeBtn->onClick.Add(*this, [this] { Object().SetActive(false); });
}

void ScreenShotShareManager::OnDisable() {
    for (Button* button : {shareBtn, imageSaveBtn, closeBtn}) {
        if (button) button->onClick.Remove(*this);
    }
}

void ScreenShotShareManager::Share() {
    // On other platforms a press on the share button does nothing.
    if (Application::Current().platform != Platform::Android) return;
    Device::Get().shell.Share("I'm playing awesome game!", kDownloadLink, nullptr,
                              {*this, [this] { FinishedSharing(); }});
}

void ScreenShotShareManager::Save() {
    Shell& shell = Device::Get().shell;
    // Only success or failure is kept, to choose the alert's text.
    const bool saved = shell.SavePicture(ScreenshotManager::Instance().Picture()).has_value();
    shell.Alert(kGameName, saved ? "Save Complete" : Tr("picture_not_saved"), {kAlertButton}, {*this, NoteAlertClosed});
}
