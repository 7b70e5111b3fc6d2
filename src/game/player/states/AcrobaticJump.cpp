/*
 * Compares each swipe with the direction that SwipePadHandler asks for. A match is marked on the
 * pad, which lets its prompt finish, changes the player's colour and plays that direction's
 * animation.
 */
#include "game/player/states/AcrobaticJump.h"

#include "game/player/SnowBoardPlayer.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/run/theme/ThemeManager.h"

namespace Kestrow::State {

using enum SwipePadHandler::SwipeState;

AcrobaticJump::AcrobaticJump(SnowBoardPlayer& player, bool fixXVelocity)
    : JumpState(player, {.fixXVelocity = fixXVelocity, .jumpRotateType = JumpRotateType::YAxis}) {}

bool AcrobaticJump::Answer(SwipePadHandler::SwipeState swipe) {
    SwipePadHandler& pad = SwipePadHandler::Instance();
    if (pad.currentState != swipe) {
        // After a right answer the state is ALREADY_INSERTED until the next prompt, so an extra
        // swipe does nothing.
        if (pad.currentState != ALREADY_INSERTED) pad.StopSwipeHandling();
        return false;
    }
    pad.Swipe(swipe);
    const auto& colors = ThemeManager::Instance().runtimeColorSets;
    // LEFT, RIGHT and UP take colours 0, 1 and 2; DOWN takes the last.
    player.colorComponent->ChangeColor(swipe == DOWN ? colors.back() : colors.at(static_cast<size_t>(swipe)), true,
                                       false);
    return true;
}

void AcrobaticJump::LeftStart() {
    if (Answer(LEFT)) player.OnAcrobaticLeftAnimation();
}

void AcrobaticJump::RightStart() {
    if (Answer(RIGHT)) player.OnAcrobaticRightAnimation();
}

void AcrobaticJump::UpStart() {
    if (Answer(UP)) player.OnAcrobaticUpAnimation();
}

void AcrobaticJump::DownStart() {
    if (Answer(DOWN)) player.OnAcrobaticDownAnimation();
}

}  // namespace Kestrow::State
