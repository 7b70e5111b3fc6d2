/*
 * Keeps one best score under a single key; a reset removes the key and then announces it on the
 * run-state bus.
 */
#include "game/run/flow/SingleHighScoreManager.h"

#include "engine/storage/Prefs.h"
#include "game/run/flow/RunEvents.h"

namespace SingleHighScoreManager {
namespace {

constexpr std::string_view kKey = "highscore";

}  // namespace

float GetHighScore() {
    return Prefs::GetFloat(kKey);
}

bool SaveNewHighScore(float newHighscore) {
    // An equal score is no record: with 120 stored, 120 is refused.
    if (newHighscore <= GetHighScore()) return false;
    Prefs::SetFloat(kKey, newHighscore);
    return true;
}

void ResetHighScore() {
    Prefs::Remove(kKey);
    RaiseRunEvent(CwGameEvent::kHighScoreReset);
}

}  // namespace SingleHighScoreManager
