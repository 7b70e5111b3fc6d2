#pragma once

/// One stored best score.
namespace SingleHighScoreManager {

float GetHighScore();
/// Tells whether the score was a new best, and so was stored.
bool SaveNewHighScore(float newHighscore);
void ResetHighScore();

}  // namespace SingleHighScoreManager
