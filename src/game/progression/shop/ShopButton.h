/*
 * Looks up the image and the button beside it once, then enables both on every frame, so that
 * switching either off lasts no longer than until its next frame.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

/// Keeps a button of the coin shop switched on.
class ShopButton : public Component {
public:
    void OnCreate() override {
        buttonImage = Object().Require<Image>();
        button = Object().Require<Button>();
    }

    void OnFrame() override {
        button->SetEnabled(true);
        buttonImage->SetEnabled(true);
    }

private:
    Ref<Image> buttonImage;
    Ref<Button> button;
};
