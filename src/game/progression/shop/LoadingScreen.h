#pragma once

#include "game/core/singleton/Singleton.h"

/// Covers the main menu while a purchase is under way. It is authored active, so that it registers, and hides itself.
class LoadingScreen : public Singleton<LoadingScreen> {
public:
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }

    void OnStart() override { Hide(); }
};
