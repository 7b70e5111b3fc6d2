/*
 * Names a change in the run's state by a string, which listeners compare with the constants, as
 * the achievement rules do with kSave. Equality is by exact text, so a misspelt name still
 * compiles but matches none of them.
 */
#pragma once

#include <string>
#include <string_view>

namespace Carrowen::Tools {

/// A change in the run's state: `CwEventManager::TriggerEvent(CwGameEvent(CwGameEvent::kPauseOn))`.
struct CwGameEvent {
    static constexpr std::string_view kGameStart = "GameStart";
    static constexpr std::string_view kPauseOn = "PauseOn";
    static constexpr std::string_view kPauseOff = "PauseOff";
    static constexpr std::string_view kSave = "Save";
    static constexpr std::string_view kLifeLost = "LifeLost";
    static constexpr std::string_view kGameOver = "GameOver";
    static constexpr std::string_view kPlayableCharactersInstantiated = "PlayableCharactersInstantiated";
    static constexpr std::string_view kHighScoreReset = "HighScoreReset";
    static constexpr std::string_view kJump = "Jump";
    static constexpr std::string_view kHang = "Hang";

    explicit CwGameEvent(std::string_view name) : EventName(name) {}

    // An own copy, so the event does not depend on the caller's buffer.
    std::string EventName;
};

}  // namespace Carrowen::Tools

using Carrowen::Tools::CwGameEvent;
