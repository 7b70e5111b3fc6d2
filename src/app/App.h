#pragma once

#include "app/LaunchOptions.h"
#include "device/Device.h"
#include "device/desktop/DesktopSdk.h"
#include "device/desktop/DesktopShell.h"
#include "device/desktop/LocalBackend.h"

/// The whole game but for its window and its sound device: the save, the device and the scenes, wired together.
class App {
public:
    static const char* const kVersion;

    /// Opens the save. A folder that cannot be used is a `FatalError`.
    App(LaunchOptions options, DesktopSdk& sdk);
    App(const App&) = delete;
    ~App();

    /// Creates the long-lived services and asks for the first scene.
    void Start();
    void RunFrame(float realSeconds);

private:
    void CommitSave();

    LaunchOptions options;
    DesktopSdk& sdk;
    LocalBackend backend;
    DesktopShell shell;
    Device device{sdk, backend, shell};
    std::optional<std::filesystem::path> damagedSave;  // where it was set aside
    bool saveFailing = false;
};
