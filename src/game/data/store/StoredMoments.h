#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Stored moments against a clock that is set back. The game remembers the latest moment that it has seen; a clock that
/// reads earlier was set back, by however little, and every stored moment moves back as far. The time counted from
/// each then stays the time that was played, so that no bonus and no wait outlasts its length, in steps of any size.
namespace Kestrow::StoredMoments {

/// Moves the stored moments back if the clock was set back since the last call; cheap enough for every read of one.
void FollowClock();

/// Stores the latest moment now, so that a clock set back while the game is away is caught when it returns. Between
/// these calls it is stored every few seconds.
void Note();

/// The furthest moment, in ms, that the clock has shown this game, wherever it was set back to since.
int64_t Furthest();

/// The latest moment that is stored, in ms: far enough for any clock, and near enough that sums and differences of
/// moments stay within their type.
inline constexpr int64_t kLastMoment = int64_t{1} << 60;

/// Whether a moment lies from 0 to `kLastMoment`.
constexpr bool InRange(int64_t moment) {
    return moment >= 0 && moment <= kLastMoment;
}

/// A stored moment, from 0 to `kLastMoment`: none for a text that is no moment, or one beyond them, which is read as
/// one that cannot be read.
std::optional<int64_t> Read(std::string_view text);

/// How far the clock was set back in this process, in ms: holders of moments in memory move theirs back by what this
/// grew since they last looked.
int64_t SetBackSoFar();

}  // namespace Kestrow::StoredMoments
