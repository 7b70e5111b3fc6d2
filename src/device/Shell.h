#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "device/LocalNotification.h"
#include "engine/base/Callback.h"

struct Pixels;

/// What a phone's own system shows and does for an app.
class Shell {
public:
    /// Gets the id of a notification that fires while the game runs, or that launched it.
    Signal<const std::string&> onNotification;

    virtual ~Shell() = default;

    /// A modal dialog; `chosen` gets the index of the button. Escape chooses the first.
    virtual void Alert(const std::string& title, const std::string& message, std::vector<std::string> buttons = {"OK"},
                       Callback<int> chosen = {}) = 0;
    virtual void Toast(const std::string& text) = 0;

    /// Returns the notification's id.
    virtual std::string ScheduleNotification(const LocalNotification& notification) = 0;
    virtual void CancelNotification(const std::string& id) = 0;
    virtual void CancelAllNotifications() = 0;

    virtual void Share(const std::string& text, const std::string& url, const Pixels* picture, Callback<> closed) = 0;
    /// Keeps a picture in the player's album; tells where, or nothing when that failed.
    virtual std::optional<std::filesystem::path> SavePicture(const Pixels& picture) = 0;
    /// Hands a link to the app that serves it, where the system has one.
    virtual void OpenLink(const std::string& link) {}
    virtual void CopyToClipboard(const std::string& text) = 0;
};
