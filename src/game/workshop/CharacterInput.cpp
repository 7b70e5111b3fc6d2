/*
 * Passes input on to the character through one table of routes. Starts and ends are sent once per
 * frame, while the ongoing calls are sent per physics step, for as long as the input is held.
 */
#include "game/workshop/CharacterInput.h"

#include "engine/input/Actions.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Names.h"
#include "game/player/PlayableCharacter.h"

using Carrowen::Pathwright::PlayableCharacter;

namespace {

// Ties a named action and a key to the same three handlers, so that either source can drive the
// character. A new control needs only another row in kRoutes.
struct InputRoute {
    using Handler = void (PlayableCharacter::*)();
    const char* action;
    Key key;
    Handler start, ongoing, end;
};

using Target = PlayableCharacter;
constexpr InputRoute kRoutes[]{
    {ActionNames::kMainAction, Key::Space, &Target::MainActionStart, &Target::MainActionOngoing,
     &Target::MainActionEnd},
    {ActionNames::kLeft, Key::Left, &Target::LeftStart, &Target::LeftOngoing, &Target::LeftEnd},
    {ActionNames::kRight, Key::Right, &Target::RightStart, &Target::RightOngoing, &Target::RightEnd},
};

}  // namespace

PlayableCharacter& CharacterInput::Character() const {
    return Object().Require<PlayableCharacter>();
}

void CharacterInput::OnFrame() {
    for (const InputRoute& route : kRoutes) {
        if (Actions::Pressed(route.action) || Input::Pressed(route.key)) (Character().*route.start)();
        // Tested after the press, so a tap that begins and ends within one frame still gives a
        // start and then an end.
        if (Actions::Released(route.action) || Input::Released(route.key)) (Character().*route.end)();
    }
}

void CharacterInput::OnPhysicsStep() {
    for (const InputRoute& route : kRoutes) {
        // The steps of a frame come before its hooks, so a fresh press has not been reported as a start yet.
        if (Actions::Pressed(route.action) || Input::Pressed(route.key)) continue;
        if (Actions::Held(route.action) || Input::Held(route.key)) (Character().*route.ongoing)();
    }
}
