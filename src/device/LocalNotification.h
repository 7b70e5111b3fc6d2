#pragma once

#include <cstdint>
#include <map>
#include <string>

/// A message that the phone shows once, at a set time.
struct LocalNotification {
    int64_t moment = 0;  // milliseconds since 1970-01-01 UTC
    std::string title;
    std::string body;
    std::string tickerText;
    std::string alertAction;
    std::string sound;
    std::string largeIcon;
    std::map<std::string, std::string> userData;
};
