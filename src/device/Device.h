#pragma once

#include "device/Backend.h"
#include "device/ChannelSdk.h"
#include "device/Shell.h"

/// What the phone supplies. The app installs it before the first scene.
struct Device {
    ChannelSdk& sdk;
    Backend& backend;
    Shell& shell;

    static Device& Get();
    static void Install(Device* device);
};
