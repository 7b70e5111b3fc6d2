/*
 * Moves a switch's knob by easing a share between 0 and 1 towards the toggle's state, from which
 * both the knob's place and the track's colour follow.
 */
#include "content/widgets/SwitchKnob.h"

#include "content/widgets/Colors.h"
#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

void widgets::SwitchKnob::Arrange() {
    constexpr float kSeconds = 0.14f;
    const float goal = toggle->IsOn();
    // An empty travel starts at the goal, so a switch that has just been enabled shows its state
    // without sliding. Later changes take 0.14 s of real time from end to end.
    travel = MoveTowards(travel.value_or(goal), goal, Time::RealDelta() / kSeconds);

    const float share = SmoothStep(*travel);
    const Vec2 size = track->Frame().Size();
    // Keeps the knob's centre half the track's height from either end: on a track of 100 by 40 it
    // runs from -30 to 30.
    Frame().SetAnchoredPosition({(size.x - size.y) * (share - 0.5f), Frame().AnchoredPosition().y});
    track->color = Lerp(kTrack, kTeal, share);
}
