#pragma once

#include "engine/ui/Button.h"
#include "game/core/audio/SoundManager.h"

/// Makes its object's button call the audio service's test.
class SoundTestBtn : public Component {
public:
    void OnCreate() override {
        Object().Require<Button>().onClick.Add(*this, [] { SoundManager::Instance().PlayTest(); });
    }
};
