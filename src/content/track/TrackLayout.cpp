/*
 * Turns the text of a track into a list of placed pieces, and later builds scene objects from that
 * list. Parse hands each line to ReadLine, which checks the lanes and options against the piece's
 * kind and places a spot for each marked run of lanes and each copy. A helper that finds an error
 * throws a Mistake, and Parse adds the file and line to it. Spots keep the pointer to their kind,
 * so the registered kinds must stay in place as long as a layout is used.
 */
#include "content/track/TrackLayout.h"

#include <filesystem>
#include <sstream>

#include "engine/base/Format.h"
#include "engine/base/ParseNumber.h"
#include "engine/base/Resources.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace track;

constexpr char kEmptyLane = '.';
constexpr float kMostRepeats = 100;

/// What every kind takes: `count` copies, `step` metres apart, of which the last lies `shift` lanes to the right.
const PieceOptions kCommonOptions{{"count", 1}, {"step", 2.5f}, {"shift", 0}, {"height", 0}};

struct Mistake {
    std::string what;
};

float ReadNumber(std::string_view word) {
    const auto value = ParseNumber<float>(word);
    // The finite check is needed because an infinity or a NaN can come out of number parsing, and
    // a NaN would pass the range comparisons in CheckSpot.
    if (!value || !std::isfinite(*value)) throw Mistake{Format("'{0}' is not a number", word)};
    return *value;
}

PieceOptions ReadOptions(std::istream& words, const PieceKind& kind) {
    PieceOptions options = kind.options;
    // Inserting leaves existing keys alone, so a kind's own default wins over the common one:
    // "blocks" keeps its step of 4 instead of 2.5.
    options.insert(kCommonOptions.begin(), kCommonOptions.end());
    for (std::string word; words >> word;) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) throw Mistake{Format("'{0}' should read option=number", word)};
        const auto option = options.find(word.substr(0, equals));
        if (option == options.end())
            throw Mistake{Format("{0} has no option '{1}'", kind.name, word.substr(0, equals))};
        // The map already holds each option the kind accepts, so this replaces a default. If an
        // option is given twice, the last one counts.
        option->second = ReadNumber(word.substr(equals + 1));
    }
    return options;
}

void CheckPicture(const std::string& picture, const PieceKind& kind) {
    if (picture.size() != kLaneCount) throw Mistake{Format("'{0}' should show {1} lanes", picture, kLaneCount)};
    if (picture.find_first_not_of(kEmptyLane) == std::string::npos) throw Mistake{"no lane is marked"};
    if (picture.find_first_not_of(kind.marks + kEmptyLane) != std::string::npos) {
        throw Mistake{Format("{0} is drawn with the letters '{1}'", kind.name, kind.marks)};
    }
}

// Runs for each copy, not just the first. Four ramps of length 4 from 90 m at a step of 2.5 fail
// at the fourth, which begins at 97.5 and would end at 101.5.
void CheckSpot(const PieceSpot& spot) {
    const float length = spot.options.contains("length") ? spot["length"] : 0;
    if (length < 0) throw Mistake{"a length cannot be negative"};
    if (spot.position.z < 0 || spot.position.z + length > kSegmentLength) {
        throw Mistake{Format("it reaches beyond the segment's {0} m", kSegmentLength)};
    }
    if (std::abs(spot.position.x) + spot.Width() / 2 > kHalfWidth) throw Mistake{"it is shifted off the track"};
    const std::string objection = spot.kind->check ? spot.kind->check(spot) : "";
    if (!objection.empty()) throw Mistake{objection};
}

void AddRepeats(const PieceSpot& first, std::vector<PieceSpot>& pieces) {
    const float count = first["count"];
    if (count < 1 || count > kMostRepeats || count != std::floor(count)) {
        throw Mistake{Format("count should be a whole number from 1 to {0}", kMostRepeats)};
    }
    for (float i = 0; i < count; ++i) {
        PieceSpot spot = first;
        // The sideways shift is spread evenly over the copies, while `step` is the distance
        // between neighbours. Three copies with a shift of 2 lanes stand 0, 1.7 and 3.4 m to the
        // right of the first.
        spot.position += Vec3(first["shift"] * kLaneWidth * InverseLerp(0, count - 1, i), 0, first["step"] * i);
        CheckSpot(spot);
        pieces.push_back(std::move(spot));
    }
}

void ReadLine(const std::string& line, std::vector<PieceSpot>& pieces) {
    // Text after '#' is a comment. Without one, find returns npos and substr keeps the whole line;
    // a blank line then ends at the next check.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string distance, picture, name;
    if (!(words >> distance)) return;
    if (!(words >> picture >> name)) throw Mistake{"a line is a distance, the lanes and a piece"};
    const float z = ReadNumber(distance);
    const PieceKind* kind = PieceKinds::Find(name);
    if (!kind) throw Mistake{Format("there is no piece '{0}'", name)};
    CheckPicture(picture, *kind);
    const PieceOptions options = ReadOptions(words, *kind);

    // Each turn moves on by the width of the run it has just read. For a kind that spans, ".AA.B"
    // gives one piece over lanes 1 and 2 and another on lane 4; otherwise the two A's are separate
    // pieces.
    for (int lane = 0, lanes; lane < kLaneCount; lane += lanes) {
        const char mark = picture[lane];
        // The run needs no check for the end of the picture: reading a string at its size gives a
        // null character, which differs from the marks.
        lanes = 1;
        while (kind->spans && picture[lane + lanes] == mark) ++lanes;
        if (mark == kEmptyLane) continue;
        // The piece stands at the middle of its run. Lanes 1 and 2 give lane 1.5, which is x =
        // -0.85.
        const Vec3 position{LaneX(lane + (lanes - 1) / 2.0f), options.at("height"), z};
        AddRepeats({kind, mark, position, lanes, options}, pieces);
    }
}

}  // namespace

TrackLayout TrackLayout::Parse(std::string_view text, const std::string& file) {
    TrackLayout layout;
    // For "tracks/city/one.txt" the name is "city/one", with forward slashes on each platform.
    layout.name = std::filesystem::path(file).lexically_proximate("tracks").replace_extension().generic_string();
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            ReadLine(line, layout.pieces);
        } catch (const Mistake& mistake) {
            throw FatalError{Format("{0}:{1}: {2}", file, number, mistake.what)};
        }
    }
    return layout;
}

TrackLayout TrackLayout::Load(const std::string& file) {
    return Parse(Resources::Require(file), file);
}

void TrackLayout::Build(SceneObject& parent, TrackKit& kit) const {
    // The child is placed before its builder runs, so builders work in coordinates relative to the
    // spot.
    for (const PieceSpot& spot : pieces) spot.kind->build(parent.AddChild(spot.kind->name, {spot.position}), spot, kit);
}
