#pragma once

#include "game/data/GameDataManager.h"
#include "support/GameTest.h"

/// The main menu, with its data loaded.
class MenuSceneTest : public GameTest {
protected:
    void OpenMenu(const std::string& language = "EN") {
        Launch("--scene main_runtime --language " + language);
        Drive("until tappable Play");
    }

    /// Taps a button of the menu, and waits until its panel has come in.
    void OpenPanel(const std::string& button) { Drive("until tappable " + button + "\ntap " + button + "\nwait 0.4"); }

    static Kestrow::GameDataManager& Data() { return Kestrow::GameDataManager::Instance(); }

    template <class T>
    static T& Find() {
        return *Ref<T>(Scene::Active().FindFirst<T>(Inactive::Include));
    }
};
