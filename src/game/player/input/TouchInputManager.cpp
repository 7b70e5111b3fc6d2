/*
 * Remembers where each finger went down and hands listeners the offset from there when a touch
 * begins, moves or ends.
 */
#include "game/player/input/TouchInputManager.h"

#include "engine/input/Input.h"

void TouchInputManager::OnFrame() {
    for (const Touch& touch : Input::Touches()) {
        const int finger = touch.finger;
        if (finger < 0 || finger >= kFingers) continue;
        // Must precede the offset, which is thereby zero when a touch begins.
        if (touch.phase == TouchPhase::Began) origins[finger] = touch.position;
        const Vec2 offset = touch.position - origins[finger];
        if (touch.phase == TouchPhase::Began) begin[finger]("begin", finger, touch.position, offset);
        if (touch.phase == TouchPhase::Moved) move[finger]("move", finger, touch.position, offset);
        if (touch.phase == TouchPhase::Ended) end[finger]("end", finger, touch.position, offset);
    }
}
