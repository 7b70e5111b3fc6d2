/*
 * Moves `content` along one axis by changing its local position, the offset. While pressed,
 * `OnHold` moves it directly and measures a velocity. On release, that velocity either picks a
 * focus point as `target` or is left for `Coast`, which runs after the children are arranged and
 * slows, glides or springs back. Setting a target clears the velocity, so the two do not compete.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace {

// Rates are per second, of an exponential approach.
constexpr float kFriction = 3;
constexpr float kGlideRate = 12;
constexpr float kRestSpeed = 8;        // units a second
constexpr float kRestDistance = 0.3f;  // units
constexpr float kOverdragGive = 0.35f;
constexpr float kFlingSeconds = 0.2f;  // a fling ends at the focus point nearest to where it would be by then
constexpr float kWheelSpeed = 320;     // units a second, for each notch

}  // namespace

void ScrollView::MoveTo(UiRect& point) {
    target = point;
    jumps = false;
    velocity = 0;
}

// `MoveTo` clears `jumps`, so it has to be set afterwards.
void ScrollView::JumpTo(UiRect& point) {
    MoveTo(point);
    jumps = true;
}

int ScrollView::FocusedIndex() const {
    return PointNearest(Offset());
}

float ScrollView::NormalizedPosition() const {
    const auto [min, max] = Limits();
    // The start is the highest offset when horizontal and the lowest when vertical, because
    // content moved right shows its left end and content moved down shows its top.
    return horizontal ? InverseLerp(max, min, Offset()) : InverseLerp(min, max, Offset());
}

void ScrollView::SetNormalizedPosition(float share) {
    const auto [min, max] = Limits();
    // Without this, `Coast` would pull the view back towards the old target.
    target = nullptr;
    velocity = 0;
    SetOffset(horizontal ? Lerp(max, min, share) : Lerp(min, max, share));
}

bool ScrollView::IsMoving() const {
    return IsPressed() || velocity != 0 || target;
}

void ScrollView::ArrangeAfterChildren() {
    if (!content) return;
    // Counts as shown from the first arranging that has content. A target set before then takes
    // precedence over `firstPoint`.
    if (!std::exchange(shown, true) && !target && firstPoint) JumpTo(*firstPoint);
    if (!IsPressed()) Coast(Time::RealDelta());
}

void ScrollView::Affect(UiState& state) const {
    // Intersects with the clip from above, so a view inside another stays within both.
    state.clip = Overlap(state.clip, Frame().ScreenRect());
}

void ScrollView::OnPress(const Pointer& pointer) {
    target = nullptr;
    velocity = 0;
}

void ScrollView::OnHold(const Pointer& pointer) {
    if (!content) return;
    const auto [min, max] = Limits();
    const float offset = Offset();
    // Beyond the limits the content follows with less give: 100 units of finger move it by 35.
    const float move = pointer.delta[Axis()] * (offset < min || offset > max ? kOverdragGive : 1);
    SetOffset(offset + move);
    // Blends in 35% of the newest speed at each step, so one uneven frame does not decide the
    // fling. A frame of zero length is left out, as it would divide by zero.
    if (Time::RealDelta() > 0) velocity = Lerp(velocity, move / Time::RealDelta(), 0.35f);
}

void ScrollView::OnRelease() {
    if (!content) return;
    // At 500 units a second this looks 100 units ahead. Without focus points the result is -1, and
    // the velocity stays for `Coast`.
    const int point = PointNearest(Offset() + velocity * kFlingSeconds);
    if (point >= 0) MoveTo(*focusPoints[point]);
}

bool ScrollView::WantsDrag(const Pointer& pointer) const {
    const Vec2 travel = glm::abs(pointer.position - pointer.start);
    // A tie counts as a yes, and so does no travel at all, which `InputRouter::Begin` relies on
    // when it asks with an empty pointer.
    return travel[Axis()] >= travel[1 - Axis()];
}

bool ScrollView::OnWheel(float notches) {
    if (!content) return false;
    // Counts from the target of a glide under way, so quick notches add up instead of repeating
    // the same step.
    const int from = PointNearest(target ? OffsetThatCentres(*target) : Offset());
    if (from < 0) {
        target = nullptr;
        velocity += (horizontal ? notches : -notches) * kWheelSpeed;
        return true;
    }
    // Moves one point per call, however many notches came, and stops at the first and last.
    const int to = std::clamp(from + (notches < 0 ? 1 : -1), 0, static_cast<int>(focusPoints.size()) - 1);
    if (focusPoints[to]) MoveTo(*focusPoints[to]);
    return true;
}

float ScrollView::Offset() const {
    return content->Object().LocalPosition()[Axis()];
}

void ScrollView::SetOffset(float offset) {
    Vec3 position = content->Object().LocalPosition();
    if (std::exchange(position[Axis()], offset) == offset) return;
    content->Object().SetLocalPosition(position);
}

ScrollView::Range ScrollView::Limits() const {
    std::optional<Range> range;
    for (const UiRect* point : focusPoints) {
        if (!point) continue;
        const float offset = OffsetThatCentres(*point);
        range = range ? Range{std::min(range->min, offset), std::max(range->max, offset)} : Range{offset, offset};
    }
    // Focus points alone set the limits where there are any, so the content's ends may then lie
    // inside the view.
    if (range) return *range;

    const Rect view = Frame().LocalRect(), held = content->LocalRect();
    // The offsets at which the low edges meet and the high edges meet. A vertical view from 0 to
    // 100 with content from -300 to 0 gives 300 and 100, so the offset runs from 100, the top, to
    // 300, the bottom.
    const float lowEnds = view.min[Axis()] - held.min[Axis()], highEnds = view.max[Axis()] - held.max[Axis()];
    if (highEnds <= lowEnds) return {highEnds, lowEnds};
    return horizontal ? Range{lowEnds, lowEnds} : Range{highEnds, highEnds};  // short content stays at the start
}

float ScrollView::OffsetThatCentres(const UiRect& point) const {
    // Summed from local positions, which hold also while the view is being scaled up from nothing.
    float within = point.LocalRect().Center()[Axis()];
    // Stops below the content, whose own position is left out, so the result does not depend on
    // the present offset.
    for (const SceneObject* object = &point.Object(); object && object != &content->Object();) {
        within += object->LocalPosition()[Axis()];
        object = object->Parent();
    }
    return Frame().LocalRect().Center()[Axis()] - within;
}

int ScrollView::PointNearest(float offset) const {
    int nearest = -1;
    float least = 0;
    for (int i = 0; i < std::ssize(focusPoints); ++i) {
        if (!focusPoints[i]) continue;
        const float distance = std::abs(OffsetThatCentres(*focusPoints[i]) - offset);
        // The first point found is taken whatever its distance; of two equally near, the earlier
        // stays.
        if (nearest >= 0 && distance >= least) continue;
        nearest = i;
        least = distance;
    }
    return nearest;
}

void ScrollView::Coast(float seconds) {
    const auto [min, max] = Limits();
    const float offset = Offset();
    const float wanted = target ? OffsetThatCentres(*target) : offset + velocity * seconds;
    const float rest = std::clamp(wanted, min, max);
    if (!target && offset >= min && offset <= max) {
        // Friction slows the content until it is below the rest speed or meets a limit, where it
        // stops dead.
        velocity = rest == wanted && std::abs(velocity) > kRestSpeed ? velocity * std::exp(-kFriction * seconds) : 0;
        return SetOffset(rest);
    }
    velocity = 0;
    const bool arrives = (target && jumps) || std::abs(rest - offset) < kRestDistance;
    if (arrives) target = nullptr;
    // Keeps a share of the remaining distance that depends on the time passed, not on the frame
    // count: about 82% after a sixtieth of a second.
    SetOffset(arrives ? rest : Lerp(rest, offset, std::exp(-kGlideRate * seconds)));
}
