#pragma once

#include <string>

class AndroidUtils {
public:
    /// Shows the phone's own short message.
    static void MakeToast(const std::string& msg);
};
