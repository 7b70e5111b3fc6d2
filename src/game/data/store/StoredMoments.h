#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Stored moments against a clock that is moved. Between two looks at the clock, real time passes; whatever more or
/// less the clock shows was moved by hand. A clock set back moves every stored moment back as far, and one set forward
/// again moves them forward as far, up to what it was set back: the time counted from each moment stays the time that
/// was played, so that no bonus and no wait outlasts its length, in steps of any size, and no round trip of the clock
/// gives anything. Across a quit the time that passed is not known, and only the time beyond the furthest moment seen
/// counts.
namespace Kestrow::StoredMoments {

/// Moves the stored moments if the clock was moved since the last call; cheap enough for every read of one.
void FollowClock();

/// Stores the latest moment now, so that a clock moved while the game is away is caught when it returns. Between these
/// calls it is stored every few seconds.
void Note();

/// The furthest moment, in ms, that the clock has shown this game, moved on by the time played since: where a clock
/// that was set back has to come to again before its moves forward count.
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

/// The sum of the moves of the stored moments in this process, in ms, back ones less than nothing: holders of moments
/// in memory move theirs by what this changed since they last looked.
int64_t MovedSoFar();

}  // namespace Kestrow::StoredMoments
