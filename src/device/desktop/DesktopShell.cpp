/*
 * Queues alerts, toasts and scheduled notifications and draws them as canvases over the game, all
 * driven by one Update per frame. Alert only adds to a queue; Update shows its front entry while
 * no card is up, and Answer removes that entry, lifts the suspension and calls back. A toast and a
 * banner each have one place, which Replace refills and Age fades and ends. Scheduled
 * notifications wait in a map until their moment has passed and no banner is showing.
 */
#include "device/desktop/DesktopShell.h"

#include "device/desktop/SystemLook.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

using namespace SystemLook;

namespace {
// The fade applies at both ends of a toast or banner, and to an alert as it appears.
constexpr float kPassingTime = 4, kFadeTime = 0.2f;  // seconds
}

// Nothing is drawn here, so a caller may ask again from inside the callback of an earlier alert;
// the new question waits its turn.
void DesktopShell::Alert(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                         Callback<int> chosen) {
    questions.push_back({title, message, std::move(buttons), std::move(chosen)});
}

void DesktopShell::Toast(const std::string& text) {
    Image& plate = AddPlate(Replace(toast, "Toast"), "Plate", {0, -300}, {460, 76}, kDark.WithAlpha(0.92f));
    AddText(plate.Object(), text, {0, 0}, {428, 64}, 21, kLight);
}

// The id joins the moment and a running count, so the third notification, due at 5000, becomes
// "5000-3". The count keeps two that are due at the same moment apart.
std::string DesktopShell::ScheduleNotification(const LocalNotification& notification) {
    // The game stores ids, so one from an earlier launch must not name a notification of this one.
    std::string id = Format("{0}-{1}", notification.moment, ++notificationCount);
    notifications[id] = notification;
    return id;
}

void DesktopShell::CancelNotification(const std::string& id) {
    notifications.erase(id);
}
void DesktopShell::CancelAllNotifications() {
    notifications.clear();
}

void DesktopShell::Share(const std::string& text, const std::string& url, const Pixels* picture, Callback<> closed) {
    const std::string message = url.empty() ? text : text + " " + url;
    CopyToClipboard(message);
    const auto file = picture ? SavePicture(*picture) : std::nullopt;
    // The alert names the saved file, or shows the message when there was no picture or it could
    // not be written. The lambda copies the callback because the answer comes after this call has
    // returned.
    Alert(text, file ? file->string() : message, {"OK"}, {*this, [closed](int) { closed(); }});
}

std::optional<std::filesystem::path> DesktopShell::SavePicture(const Pixels& picture) {
    const std::filesystem::path album = Application::Current().saveFolder / "screenshots";
    std::error_code failure;  // shows below, when the picture cannot be written
    std::filesystem::create_directories(album, failure);
    // Takes the first free number: with 001 and 002 present the picture becomes 003. On an error
    // exists gives false, which ends the search and leaves the outcome to SavePng.
    for (int number = 1;; ++number) {
        const std::filesystem::path file = album / Format("{0}_{1:D3}.png", WallClock::LocalDate(), number);
        if (std::filesystem::exists(file, failure)) continue;
        return picture.SavePng(file.string()) ? std::optional(file) : std::nullopt;
    }
}

void DesktopShell::CopyToClipboard(const std::string& text) {
    Application::SetClipboard(text);
}

void DesktopShell::Update(float realSeconds) {
    // A card starts at alpha 0.2 and needs 0.16 s to become opaque. Escape gives the same answer
    // as the first button. The next question waits for a later Update, since only one branch runs
    // per call.
    if (alert) {
        float& alpha = alert->Require<CanvasGroup>().alpha;
        alpha = MoveTowards(alpha, 1, realSeconds / kFadeTime);
        if (Input::Pressed(Key::Escape)) Answer(0);
    } else if (!questions.empty()) {
        ShowQuestion();
    }
    // Picks the first due entry in the order of the ids, which are compared as text. Several that
    // are due together appear one after another, as each waits for the banner to go.
    const auto due =
        std::ranges::find_if(notifications, [](const auto& entry) { return entry.second.moment <= WallClock::Now(); });
    if (due != notifications.end() && !banner.canvas) {
        // The entry leaves the map before the handler runs, so a handler may schedule or cancel
        // freely while the extracted node keeps title, body and id alive.
        const auto fired = notifications.extract(due);
        ShowBanner(fired.mapped());
        onNotification(fired.key());
    }
    Age(toast, realSeconds);
    Age(banner, realSeconds);
}

void DesktopShell::ShowQuestion() {
    constexpr float kWidth = 392, kGap = 16;
    const Question& question = questions.front();
    // What the system asked, and below what came back, as a phone's own log would show them.
    Log::Info(Format("Alert shown: {0}", question.title));
    // Holds the game suspended until Answer resets it. Update must therefore go on being called
    // during a suspension, or the card could neither fade in nor hear Escape.
    modal.emplace();
    alert = AddCanvas("Alert", 1);
    alert->Require<CanvasGroup>().alpha = 0.2f;
    AddCurtain(*alert, kDark.WithAlpha(0.6f));
    Image& plate = AddPlate(*alert, "Card", {0, 20}, {kWidth + 48, 300}, kLight, 28);
    plate.lip = 8;
    SceneObject& card = plate.Object();
    AddText(card, question.title, {0, 104}, {kWidth, 48}, 30, kDark);
    AddText(card, question.message, {0, 18}, {kWidth, 116}, 22, kDark.WithAlpha(0.8f));

    const int count = static_cast<int>(question.buttons.size());
    // The buttons share the width with a gap between them. Two give a pitch of 204, centres at
    // -102 and 102 and a width of 188 each; a single one sits at 0 and is 392 wide.
    const float pitch = (kWidth + kGap) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const Vec2 at{pitch * (static_cast<float>(2 * i + 1 - count) / 2), -92};
        const std::string& caption = question.buttons[i];
        Button& button = AddButton(card, "Alert " + caption, caption, at, {pitch - kGap, 58},
                                   i + 1 == count ? kAccent : Lerp(kDark, kLight, 0.4f));
        button.onClick.Add(*this, [this, i] { Answer(i); });
    }
}

void DesktopShell::Answer(int button) {
    if (!alert) return;
    const Question& question = questions.front();
    // False only when Escape answers an alert without buttons, where index 0 has no caption to
    // log.
    const bool named = button < std::ssize(question.buttons);
    Log::Info(Format("Alert answered: {0}", named ? question.buttons[button] : std::to_string(button)));
    // Copied, because pop_front destroys the question that the reference points to.
    const Callback<int> chosen = question.chosen;
    questions.pop_front();
    alert->SetActive(false);
    std::exchange(alert, nullptr)->Destroy();
    modal.reset();
    // Called last, when queue, card and suspension are already cleared, so that the callback finds
    // no trace of this alert.
    chosen(button);
}

void DesktopShell::ShowBanner(const LocalNotification& notification) {
    Image& plate = AddPlate(Replace(banner, "Notification"), "Plate", {0, 420}, {508, 88}, kLight);
    plate.lip = 5;
    AddText(plate.Object(), notification.title, {0, 16}, {468, 32}, 24, kDark);
    AddText(plate.Object(), notification.body, {0, -18}, {468, 28}, 19, kDark.WithAlpha(0.75f));
}

SceneObject& DesktopShell::Replace(Passing& passing, std::string name) {
    if (passing.canvas) passing.canvas->Destroy();
    passing = {AddCanvas(std::move(name), 2)};
    // Ageing by nothing sets alpha to 0, so the new canvas fades in from transparent instead of
    // showing first at its default alpha.
    Age(passing, 0);
    return *passing.canvas;
}

// Alpha follows the nearer end of the lifetime: 0.5 at 0.1 s, full from 0.2 s to 3.8 s, 0.5 again
// at 3.9 s. The canvas is destroyed at 4 s.
void DesktopShell::Age(Passing& passing, float realSeconds) {
    if (!passing.canvas) return;
    passing.age += realSeconds;
    passing.canvas->Require<CanvasGroup>().alpha =
        Clamp01(std::min(passing.age, kPassingTime - passing.age) / kFadeTime);
    if (passing.age >= kPassingTime) passing.canvas->Destroy();
}
