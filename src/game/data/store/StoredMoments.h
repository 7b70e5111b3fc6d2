#pragma once

#include <cstdint>

/// Stored moments against a clock that is set back. The game remembers the latest moment that it has seen; a clock that
/// reads earlier was set back, by however little, and every stored moment moves back as far. The time counted from
/// each then stays the time that was played, so that no bonus and no wait outlasts its length, in steps of any size.
namespace Kestrow::StoredMoments {

/// Moves the stored moments back if the clock was set back since the last call; cheap enough for every read of one.
void FollowClock();

/// Stores the latest moment now, so that a clock set back while the game is away is caught when it returns. Between
/// these calls it is stored every few seconds.
void Note();

/// How far the clock was set back in this process, in ms: holders of moments in memory move theirs back by what this
/// grew since they last looked.
int64_t SetBackSoFar();

}  // namespace Kestrow::StoredMoments
