/*
 * Static shorthands that pass a named parameter on to the given `Animator`.
 */
#pragma once

#include "engine/animation/Animator.h"

namespace Carrowen::Tools {

class CwAnimator {
public:
    static void UpdateAnimatorBool(Animator& animator, std::string_view name, bool value) {
        // Reads the parameter first, so `SetBool` is called only for a change; the float version
        // writes each time.
        if (animator.GetBool(name) != value) animator.SetBool(name, value);
    }
    static void UpdateAnimatorTrigger(Animator& animator, std::string_view name) { animator.SetTrigger(name); }
    static void SetAnimatorTrigger(Animator& animator, std::string_view name) { animator.SetTrigger(name); }
    static void UpdateAnimatorFloat(Animator& animator, std::string_view name, float value) {
        animator.SetFloat(name, value);
    }
};

}  // namespace Carrowen::Tools

using Carrowen::Tools::CwAnimator;
