#pragma once

#include <deque>
#include <map>

#include "device/Shell.h"
#include "engine/host/Application.h"

class SceneObject;

/// Draws a phone's alerts, toasts and notifications in the game's own window. Pictures go to the save folder.
class DesktopShell : public Shell, public Tracked {
public:
    void Alert(const std::string& title, const std::string& message, std::vector<std::string> buttons = {"OK"},
               Callback<int> chosen = {}) override;
    void Toast(const std::string& text) override;
    std::string ScheduleNotification(const LocalNotification& notification) override;
    void CancelNotification(const std::string& id) override;
    void CancelAllNotifications() override;
    /// There is nobody to send to: the text goes to the clipboard and the picture to the album.
    void Share(const std::string& text, const std::string& url, const Pixels* picture, Callback<> closed) override;
    std::optional<std::filesystem::path> SavePicture(const Pixels& picture) override;
    void CopyToClipboard(const std::string& text) override;

    /// Once a frame, also while the game is suspended.
    void Update(float realSeconds);

private:
    struct Question {
        std::string title, message;
        std::vector<std::string> buttons;
        Callback<int> chosen;
    };
    /// A toast or a banner, which fades in and out by itself.
    struct Passing {
        Ref<SceneObject> canvas;
        float age = 0;  // seconds
    };

    void ShowQuestion();
    void Answer(int button);
    void ShowBanner(const LocalNotification& notification);
    static SceneObject& Replace(Passing& passing, std::string name);
    static void Age(Passing& passing, float realSeconds);

    std::deque<Question> questions;  // the first is the one shown
    Ref<SceneObject> alert;
    std::optional<Application::Suspension> modal;
    std::map<std::string, LocalNotification> notifications;
    int notificationCount = 0;
    Passing toast, banner;
};
