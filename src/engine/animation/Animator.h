#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

/// States and the ways between them; shared by the animators that use it. The first state is the one it starts in.
struct AnimatorController {
    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1;
        std::string blendParameter;  // when named, that float (0 to 1) mixes `blendClip` in
        AnimationClip blendClip;
    };
    /// Taken when all that it names holds; with no trigger and no flag, when the clip ends.
    struct Transition {
        std::string from;  // empty: any state
        std::string to;
        std::string trigger;
        std::string flag;  // a bool parameter, which must equal `flagValue`
        bool flagValue = true;
        std::optional<float> exitTime;  // normalised time to wait for
        float fade = 0.1f;              // seconds
        std::optional<int> flagEquals;  // makes `flag` an integer parameter, which must have this value
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
};

/// Plays a controller on its object's tree. It starts afresh whenever its object is activated.
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    bool realTime = false;  // ignores the time scale

    Animator();
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    explicit Animator(AnimatorController own);
    /// Plays just that clip, as the state "Play".
    explicit Animator(AnimationClip clip);
    Animator(const Animator& other);
    ~Animator() override;

    /// Stays set until a transition takes it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    /// Jumps to a state; an unknown name is logged.
    void Play(std::string_view state, float normalizedTime = 0);
    const std::string& StateName() const;
    /// Passes of the present state's clip; goes on rising past 1.
    float NormalizedTime() const;

    void OnEnable() override;
    void OnDisable() override;

    /// For the frame loop.
    static void AdvanceAll();

private:
    struct Playback;
    /// False while there is nothing to play.
    bool Bind();
    void Advance();
    void Show();
    void Enter(int state, float fade);
    const AnimatorController::Transition* DueTransition() const;

    std::map<std::string, float, std::less<>> parameters;
    std::unique_ptr<Playback> playback;
};
