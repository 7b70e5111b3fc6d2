/*
 * Wires the button once at creation. The menu music starts from the callback handed to the scene
 * load, not from the click itself.
 */
#include "game/ui/tutorial/TutorialConfirm.h"

#include "engine/ui/Button.h"
#include "game/core/Names.h"
#include "game/core/audio/SoundManager.h"
#include "game/run/flow/LoadingSceneManager.h"

void Kestrow::UI::Tutorial::OnCreate() {
    okBtn->onClick.Add(*this, [] {
        Carrowen::Pathwright::LoadingSceneManager::LoadScene(SceneNames::kMenu,
                                                             [] { SoundManager::Instance().PlayMainBackground(); });
    });
}
