/*
 * Runs the state machines of the enabled animators once a frame. AdvanceAll calls Advance on each,
 * which takes at most one due transition, moves the normalised time on, has the Skeleton pose the
 * objects and then sends the clip's messages. Triggers, bools and integers all live as floats in
 * one parameter map. Bind creates the playback when it is first needed and again when the
 * controller is replaced, and must succeed before Enter or Show is called.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Skeleton.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

namespace {

std::vector<Ref<Animator>> animators;  // in the order of their enabling; emptied where one was disabled

int IndexOf(const AnimatorController& controller, std::string_view state) {
    const auto match = std::ranges::find(controller.states, state, &AnimatorController::State::name);
    return match == controller.states.end() ? -1 : static_cast<int>(match - controller.states.begin());
}

/// Whether a clip that went from one normalised time to the other passed that share of its length.
bool Passed(const AnimationClip& clip, float share, float from, float to) {
    // For a looping clip this finds the first pass of the share at or after the start: share 0.25
    // going from 0.9 to 1.3 gives 1.25, which was passed. The end is excluded, so an event exactly
    // on it fires in the next frame and not twice. Several loops within one frame count once.
    const float next = clip.loop ? std::ceil(from - share) + share : share;
    return from <= next && next < to;
}

}  // namespace

// Holds its own share of the controller because the skeleton points into that controller's clips.
// The controller is declared first so that it is destroyed after the skeleton.
struct Animator::Playback {
    std::shared_ptr<const AnimatorController> controller;
    Skeleton skeleton;
    int state = 0;
    float time = 0;  // normalised
    float fadeLength = 0;
    float fadeLeft = 0;

    const AnimatorController::State& State() const { return controller->states[state]; }
};

Animator::Animator() = default;
Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller(std::move(controller)) {}
Animator::Animator(AnimatorController own) : Animator(std::make_shared<const AnimatorController>(std::move(own))) {}
Animator::Animator(AnimationClip clip) : Animator(AnimatorController{.states = {{"Play", std::move(clip)}}}) {}
// Parameters and playback are left out: the playback is bound to the other animator's objects, and
// the copy binds to its own tree when it needs to.
Animator::Animator(const Animator& other)
    : Component(other), controller(other.controller), speed(other.speed), realTime(other.realTime) {}
Animator::~Animator() = default;

void Animator::SetTrigger(std::string_view name) {
    SetFloat(name, 1);
}
void Animator::ResetTrigger(std::string_view name) {
    SetFloat(name, 0);
}
void Animator::SetBool(std::string_view name, bool value) {
    SetFloat(name, value);
}
bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    parameters[std::string(name)] = value;
}

// A parameter that was never set reads as 0, so flags and triggers start out false.
float Animator::GetFloat(std::string_view name) const {
    const auto match = parameters.find(name);
    return match == parameters.end() ? 0 : match->second;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = Bind() ? IndexOf(*controller, state) : -1;
    if (index < 0) return Log::Warning(Object().Path() + " has no animation state " + std::string(state));
    Enter(index, 0);
    // Set after Enter, which puts the time back to 0. Show then poses the objects at once, without
    // waiting for the next frame.
    playback->time = normalizedTime;
    Show();
}

const std::string& Animator::StateName() const {
    static const std::string none;
    return playback ? playback->State().name : none;
}

float Animator::NormalizedTime() const {
    return playback ? playback->time : 0;
}

void Animator::OnEnable() {
    animators.emplace_back(this);
    if (Bind()) Show();
}

void Animator::OnDisable() {
    // Emptied and not erased, because a message sent during AdvanceAll may disable an animator,
    // and erasing would shift the entries under its index. The next AdvanceAll removes the gap.
    std::ranges::replace(animators, this, nullptr, &Ref<Animator>::Get);
    // An object that is still active means that only this component was disabled; state and
    // parameters are then kept.
    if (Object().ActiveInHierarchy()) return;
    parameters.clear();
    if (playback) Enter(0, 0);
}

void Animator::AdvanceAll() {
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    // Goes by index and reads the size anew, as an animator enabled meanwhile may reallocate the
    // vector. It is appended and so advances in this same frame.
    for (size_t i = 0; i < animators.size(); ++i) {  // a message may enable more
        if (Animator* animator = animators[i]) Log::Guarded([&] { animator->Advance(); });
    }
}

bool Animator::Bind() {
    if (!controller || controller->states.empty()) return false;
    if (!playback || playback->controller != controller) {
        // The skeleton takes the objects' present values as their rest pose, so binding should
        // come before anything else moves them.
        playback = std::make_unique<Playback>(Playback{controller, Skeleton(Object(), *controller)});
    }
    return true;
}

void Animator::Advance() {
    if (!Bind()) return;
    if (const AnimatorController::Transition* transition = DueTransition()) {
        const int next = IndexOf(*controller, transition->to);
        if (next < 0) throw std::out_of_range(Object().Path() + " has no animation state " + transition->to);
        // A trigger is used up only by the transition that is taken; until then it stays set for
        // later frames.
        if (!transition->trigger.empty()) ResetTrigger(transition->trigger);
        Enter(next, transition->fade);
    }
    const auto playing = controller;  // a message may replace it
    const AnimationClip& clip = playback->State().clip;
    const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * speed;
    // The lower bound keeps a clip of zero length from dividing by zero. Otherwise a frame of 0.5
    // s in a 2 s clip adds 0.25 at speed 1.
    const float length = std::max(clip.length, 1e-4f);
    const float from = playback->time;
    const float to = playback->time += seconds * playback->State().speed / length;
    // A clip that has ended, with no fade or blend parameter, cannot change its pose and is not
    // shown again. Testing the old time lets the frame that crosses the end still show the last
    // keys.
    const bool moving = clip.loop || from <= 1 || playback->fadeLeft > 0 || !playback->State().blendParameter.empty();
    playback->fadeLeft -= seconds;
    if (moving) Show();
    // Sent after posing, so a handler sees this frame's pose. Since from and to are copies, a
    // handler that calls Play does not disturb the remaining tests.
    for (const AnimationClip::Event& event : clip.events) {
        if (Passed(clip, event.time / length, from, to)) Object().Send(&Component::OnMessage, event.message);
    }
}

void Animator::Show() {
    // The share of the new pose: with 0.025 s left of 0.1 s it is 0.75. A fade of zero length
    // takes the other branch and never divides.
    const float fade = playback->fadeLeft > 0 ? 1 - playback->fadeLeft / playback->fadeLength : 1;
    playback->skeleton.Pose(playback->state, playback->time, GetFloat(playback->State().blendParameter), fade);
    playback->skeleton.ApplyValues(playback->state, playback->time);
}

void Animator::Enter(int state, float fade) {
    // Stores the pose on show as the start of the fade, so a transition that interrupts another
    // goes on from the mixed pose without a jump.
    playback->skeleton.BeginFade();
    playback->state = state;
    playback->time = 0;
    playback->fadeLength = playback->fadeLeft = fade;
}

// The first transition in the controller's order that qualifies wins, so order is priority.
const AnimatorController::Transition* Animator::DueTransition() const {
    const std::string& present = StateName();
    for (const AnimatorController::Transition& way : controller->transitions) {
        const bool triggered = !way.trigger.empty(), flagged = !way.flag.empty();
        // A way from any state back to the present one needs a trigger; with only a flag it would
        // restart the state each frame for as long as the flag held.
        if (way.from.empty() ? !triggered && way.to == present : way.from != present) continue;
        if (triggered && !GetBool(way.trigger)) continue;
        if (way.flagEquals && GetFloat(way.flag) != static_cast<float>(*way.flagEquals)) continue;
        if (flagged && !way.flagEquals && GetBool(way.flag) != way.flagValue) continue;
        // Without an exit time, a trigger or flag acts at once, and a plain transition waits for
        // 1, the end of the first pass.
        if (playback->time >= way.exitTime.value_or(triggered || flagged ? 0.0f : 1.0f)) return &way;
    }
    return nullptr;
}
