/*
 * Keeps a plain, non-owning pointer to the one Device that Get hands out.
 */
#include "device/Device.h"

#include <stdexcept>

namespace {
Device* installed = nullptr;
}

Device& Device::Get() {
    if (!installed) throw std::logic_error("No device is installed");
    return *installed;
}

// Passing null uninstalls, after which Get throws.
void Device::Install(Device* device) {
    installed = device;
}
