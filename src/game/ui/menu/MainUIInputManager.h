#pragma once

#include <stack>

#include "engine/base/Callback.h"
#include "game/core/singleton/Singleton.h"

namespace Kestrow::UI {

/// The main menu's input: taps on the 3D stages, drags of the carousel, and the back button.
class MainUIInputManager : public Singleton<MainUIInputManager> {
public:
    /// Whatever opens a modal element pushes the job that closes it; the back button runs the top one.
    static inline std::stack<Callback<>> backBtnJobStack;

    void OpenCharacterShop();
    void OpenGalleryByCurrentChapter();
};

}  // namespace Kestrow::UI
