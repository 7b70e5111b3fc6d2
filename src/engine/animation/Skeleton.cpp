/*
 * Turns a state and a normalised time into values on scene objects. The constructor resolves the
 * paths once and makes one binding for each pair of object and channel that any state animates.
 * Pose samples all the bindings, mixes in the blend clip, then the fade, and writes what changed;
 * ApplyValues runs the value tracks separately. BeginFade records the pose on show and has to be
 * called before the new state is posed.
 */
#include "engine/animation/Skeleton.h"

#include "engine/scene/SceneObject.h"

namespace {

using Channel = AnimationClip::Channel;

template <class T>
T Evaluate(const std::vector<Keyframe<T>>& keys, float seconds) {
    // Finds the first key later than the time; before the first key and after the last, the
    // nearest value holds. Of two keys at the same time the later one counts from that moment,
    // which makes a jump. An empty list throws in at.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return keys.at(0).value;
    const Keyframe<T>& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return glm::mix(last.value, next->value, Eased(next->easing, InverseLerp(last.time, next->time, seconds)));
}

// At 2.25 a looping clip of 2 s is 0.5 s in, while one that does not loop stays at its end, 2 s.
float SecondsInto(const AnimationClip& clip, float normalizedTime) {
    return (clip.loop ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime)) * clip.length;
}

SceneObject& Resolve(SceneObject& root, const std::string& path) {
    return path.empty() ? root : root.At(path);
}

}  // namespace

Skeleton::Skeleton(SceneObject& root, const AnimatorController& controller) : controller(controller) {
    size_t slot = 0;
    for (const AnimatorController::State& state : controller.states) {
        for (const AnimationClip* clip : {&state.clip, &state.blendClip}) {
            // Slots go two to a state, the main clip and then the blend clip, so state 1 has 2 and
            // 3. If a clip names the same object and channel twice, the later track replaces the
            // earlier.
            for (const auto& track : clip->tracks) Bind(Resolve(root, track.path), track.channel).tracks[slot] = &track;
            ++slot;
        }
        // One list per state, in the order of the clip's values, because ApplyValues finds a
        // target by state and index. Value tracks of a blend clip are not bound.
        auto& targets = valueTargets.emplace_back();
        for (const auto& track : state.clip.values) targets.emplace_back(Resolve(root, track.path));
    }
}

Skeleton::Binding& Skeleton::Bind(SceneObject& object, Channel channel) {
    for (Binding& binding : bindings) {
        if (binding.object == &object && binding.channel == channel) return binding;
    }
    Sample rest;
    if (channel == Channel::Position) rest.vector = object.LocalPosition();
    if (channel == Channel::Scale) rest.vector = object.LocalScale();
    if (channel == Channel::Rotation) rest.rotation = object.LocalRotation();
    Binding& added = bindings.emplace_back(Binding{object, channel, rest, rest, rest});
    // A slot left null means that the clip has no track for this channel, and At then gives the
    // rest value.
    added.tracks.resize(2 * controller.states.size());
    return added;
}

void Skeleton::BeginFade() {
    for (Binding& binding : bindings) binding.fadeFrom = binding.shown;
}

void Skeleton::Pose(int state, float normalizedTime, float blend, float fade) {
    const AnimatorController::State& playing = controller.states[state];
    const size_t slot = 2 * static_cast<size_t>(state);
    for (Binding& binding : bindings) {
        // Bindings that this state does not animate are sampled too, so they return to rest and
        // take part in the fade.
        Sample sample = binding.At(slot, SecondsInto(playing.clip, normalizedTime));
        if (blend > 0)
            sample = sample.Mixed(binding.At(slot + 1, SecondsInto(playing.blendClip, normalizedTime)), blend);
        binding.Show(fade < 1 ? binding.fadeFrom.Mixed(sample, SmoothStep(fade)) : sample);
    }
}

void Skeleton::ApplyValues(int state, float normalizedTime) {
    const AnimationClip& clip = controller.states[state].clip;
    for (size_t i = 0; i < clip.values.size(); ++i) {
        const AnimationClip::ValueTrack& track = clip.values[i];
        SceneObject* target = valueTargets[state][i];
        if (target) track.apply(*target, Evaluate(track.keys, SecondsInto(clip, normalizedTime)));
    }
}

Skeleton::Sample Skeleton::Sample::Mixed(const Sample& other, float share) const {
    return {Lerp(vector, other.vector, share), Lerp(rotation, other.rotation, share)};
}

Skeleton::Sample Skeleton::Binding::At(size_t slot, float seconds) const {
    if (!tracks[slot]) return rest;
    const Vec3 value = Evaluate(tracks[slot]->keys, seconds);
    return channel == Channel::Rotation ? Sample{.rotation = Euler(value)} : Sample{.vector = value};
}

void Skeleton::Binding::Show(const Sample& sample) {
    if (sample == shown || !object) return;  // a channel at rest leaves its object to others
    switch (channel) {
        case Channel::Position: object->SetLocalPosition(sample.vector); break;
        // Replaces only its own earlier share, so movement from elsewhere survives: at 10 with 2
        // shown, a new offset of 3 gives 11.
        case Channel::Offset: object->SetLocalPosition(object->LocalPosition() - shown.vector + sample.vector); break;
        case Channel::Rotation: object->SetLocalRotation(sample.rotation); break;
        case Channel::Scale: object->SetLocalScale(sample.vector); break;
    }
    // Stored after the switch, as the offset above still needs the old value.
    shown = sample;
}
