/*
 * Passes a message to the device shell to show briefly.
 */
#include "game/core/platform/AndroidUtils.h"

#include "device/Device.h"

void AndroidUtils::MakeToast(const std::string& msg) {
    Device::Get().shell.Toast(msg);
}
