/*
 * Opens the save and the log, publishes the launch options to the engine, and then drives the game
 * frame by frame. The constructor does the work that can fail at launch, Start brings up the first
 * scene, and RunFrame ends each frame by committing the save. Two members carry trouble with the
 * save to the shell, which tells the player: the path of a damaged file and the flag of a failing
 * commit.
 */
#include "app/App.h"

#include "content/Content.h"
#include "engine/base/Resources.h"
#include "engine/base/Time.h"
#include "engine/host/FrameLoop.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "game/core/language/LanguageManager.h"
#include "game/core/language/Tr.h"

const char* const App::kVersion = TOLVANE_VERSION;

App::App(LaunchOptions launchOptions, DesktopSdk& sdk) : options(std::move(launchOptions)), sdk(sdk) {
    if (options.saveFolder.empty()) options.saveFolder = Window::UserFolder("Tolvane");
    try {
        damagedSave = Prefs::Open(options.saveFolder);
    } catch (const std::runtime_error& error) {
        throw FatalError{error.what()};
    }
    Log::Open(options.saveFolder / "tolvane.log", options.dev);
    Application::Settings& settings = Application::Current();
    settings.saveFolder = options.saveFolder;
    settings.version = kVersion;
    settings.dev = options.dev;
    Random::Seed(options.seed.value_or(WallClock::Now()));
    Device::Install(&device);
}

App::~App() {
    // After a fatal error the frame is half done, and the last whole one is what the save should hold.
    if (std::uncaught_exceptions() > 0) return;
    FrameLoop::Shutdown();
    if (!Prefs::Close()) Log::Error("The latest progress could not be saved in " + options.saveFolder.string());
    Device::Install(nullptr);
}

void App::Start() {
    Scene::Active().Replace("", AddLaunchObjects);
    // Set ahead of the alert, so that Tr words it in the language asked for.
    if (!options.language.empty()) LanguageManager::SetLanguage(options.language);
    if (damagedSave) {
        shell.Alert(Tr("save.damaged.title"), Tr("save.damaged", damagedSave->filename().string()), {Tr("OK")});
    }
    Scenes::Load(options.scene);
}

void App::RunFrame(float realSeconds) {
    FrameLoop::Run(realSeconds);
    Log::Guarded([&] { sdk.Update(realSeconds); });
    Log::Guarded([&] { shell.Update(realSeconds); });
    CommitSave();
}

void App::CommitSave() {
    // The exchange stores the new state and yields the old one, so three failing frames in a row
    // show one toast, and a success in between allows the next.
    const bool wasFailing = std::exchange(saveFailing, !Prefs::Commit());
    if (saveFailing && !wasFailing) shell.Toast(Tr("save.failed"));
}
