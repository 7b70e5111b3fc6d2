#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Where the game reports its analytics events. None is recorded or sent anywhere.
class EventLogManager {
public:
    struct LogParam {
        std::string key;
        std::string value;
    };

    static constexpr std::string_view tutorial_start = "new_one_tutorial_start";
    static constexpr std::string_view tutorial_skip = "new_one_tutorial_skip";
    static constexpr std::string_view tutorial_complete = "new_one_tutorial_complete";

    static void SendEventLog(std::string_view eventName) {}
    static void SendEventLog(std::string_view eventName, std::string_view paramKey, std::string_view value) {}
    /// Also notes the player's coins in the log.
    static void SendEventLog(std::string_view eventName, const std::vector<LogParam>& parameters);
};
