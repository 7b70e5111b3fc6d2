#pragma once

#include "engine/host/Application.h"
#include "engine/storage/Prefs.h"
#include "game/core/language/Tr.h"
#include "game/data/GameDataManager.h"
#include "support/GameTest.h"

/// An empty scene with the game data loaded, by a manager that routes nowhere.
class GameDataTest : public GameTest {
protected:
    void SetUp() override {
        LaunchScene();
        Load();
    }

    /// Forgets all that was not stored.
    void Restart() {
        Quit();
        Relaunch();
    }
    /// Ends the launch, and closes the save file, for a test to change it as another program would.
    void Quit() {
        data->Object().Destroy();
        Step();
        Prefs::Close();
    }
    void Relaunch() {
        Prefs::Open(Application::Current().saveFolder);
        Load();
    }

    void SetCoins(int coins) { data->AddCoin(coins - data->totalCoin()); }

    /// The alert's OK button in the game's language, quoted for the driver.
    static std::string AlertOk() { return "\"Alert " + Tr("OK") + "\""; }

    Ref<Kestrow::GameDataManager> data;

private:
    void Load() {
        data = Kestrow::GameDataManager::Instance();
        data->SetEnabled(false);
        data->GetUserDataFromBackend();
    }
};
