#pragma once

#include "engine/ui/UiRect.h"
#include "game/core/singleton/Singleton.h"

class GalleryImagePopup;

/// Holds the menu's painting popup, which is inactive until it is needed.
class ImagePopupContainer : public Singleton<ImagePopupContainer> {
public:
    Ref<GalleryImagePopup> MainGalleryImagePopup;
    Ref<UiRect> OwnRect;  // optional

    void OnCreate() override {
        Singleton::OnCreate();
        if (OwnRect) OwnRect->SetAnchoredPosition({0, 0});
    }
};
