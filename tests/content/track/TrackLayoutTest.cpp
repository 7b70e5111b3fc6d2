/*
 * Checks the text format of tracks and the shipped layouts without launching the game. Small texts
 * test what the parser reads and how it complains. WayFinder searches a layout as a grid of whole
 * metres, lanes and colours, with the help of the functions above it, and Traps lists the starts
 * from which it finds no way. The last tests count layouts by difficulty, where a pool has to hold
 * either none or at least five.
 */
#include "content/track/TrackLayout.h"

#include <gmock/gmock.h>

#include <set>

#include "content/Content.h"
#include "content/track/ChapterScene.h"
#include "engine/base/Resources.h"
#include "game/data/records/Chapter.h"

namespace {

using namespace track;

class TrackLayoutTest : public testing::Test {
protected:
    void SetUp() override { RegisterContent(); }

    // Collects the .track files in all folders below tracks. Each is loaded by its path relative
    // to the assets, the form from which a layout takes its name: tracks/a/b.track becomes a/b. A
    // file that fails to load is reported and left out, so the rest are still checked.
    static std::vector<TrackLayout> ShippedLayouts() {
        std::vector<TrackLayout> layouts;
        const std::filesystem::path assets = TOLVANE_SOURCE_DIR "/assets";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "tracks")) {
            if (entry.path().extension() != ".track") continue;
            try {
                layouts.push_back(TrackLayout::Load(entry.path().lexically_relative(assets)));
            } catch (const FatalError& error) {
                ADD_FAILURE() << error.line;
            }
        }
        return layouts;
    }
};

bool Covers(const PieceSpot& spot, int lane) {
    // Compares the lane's centre with the piece's half width, with a centimetre to spare for
    // rounding. A pair 'AA' in lanes 0 and 1 is centred half a lane from both, so both count as
    // covered once it is wider than one lane. Pieces at height 1 or above do not count.
    return std::abs(spot.position.x - LaneX(lane)) < spot.Width() / 2 + 0.01f && spot.position.y < 1;
}

bool IsColoredObstacle(const PieceSpot& spot) {
    return spot.kind->name == "blocks" || spot.kind->name == "barrels" || spot.kind->name == "totem";
}

bool Endangers(const PieceSpot& spot, int z, int lane) {
    // A kind without a dangers function is harmless to this search.
    if (!spot.kind->dangers) return false;
    return std::ranges::any_of(spot.kind->dangers(spot), [&](const Bounds& danger) {
        return std::abs(danger.center.x - LaneX(lane)) < danger.extents.x &&
               std::abs(danger.center.z - z) <= danger.extents.z + 0.5f;
    });
}

/// Searches for a way through a layout that meets no wrong block, no hazard and no hole, without jumping.
class WayFinder {
public:
    explicit WayFinder(const TrackLayout& layout) : layout(layout) {}

    // Depth-first search that remembers its answer for each metre, lane and colour. Each call goes
    // to a greater z, so it cannot come back to a state still being worked out and the recursion
    // ends. Going beyond the segment's length is success.
    bool GetsThrough(int z, int lane, char color) {
        if (z > kSegmentLength) return true;
        // The answer is false until a way is found, which also covers the early return below. The
        // iterator is kept across the recursion, which adds entries; std::map allows that, but a
        // std::unordered_map could rehash and invalidate it.
        const auto [known, isNew] = answers.try_emplace({z, lane, color}, false);
        if (!isNew) return known->second;
        // Checked with the colour he arrives in, before any paint in the same cell takes effect.
        if (Stops(z, lane, color)) return false;
        // Paint of any colour has to work out whichever it is.
        const std::string colors = ColorsAfter(z, lane, color);
        return known->second = std::ranges::all_of(colors, [&](char next) { return GoesOn(z, lane, next); });
    }

private:
    // A change begun at 10 ends at 13.
    static constexpr int kMetresToChangeLane = 3;

    // Tries straight on first, then a change to either side. While changing he touches both lanes,
    // so metres 11 and 12 of a change from 10 to 13 must be free in both. Paint there rules the
    // change out too, because his colour would no longer be the one searched with. Metre 13 is
    // left to GetsThrough, in the new lane.
    bool GoesOn(int z, int lane, char color) {
        if (GetsThrough(z + 1, lane, color)) return true;
        for (const int beside : {lane - 1, lane + 1}) {
            // Starting false at the kerb keeps the loop from asking about lane -1 or kLaneCount.
            bool clear = beside >= 0 && beside < kLaneCount;
            for (int on = z + 1; clear && on < z + kMetresToChangeLane; ++on) {
                for (const int touched : {lane, beside}) {
                    clear &= !Stops(on, touched, color) && ColorsAfter(on, touched, color) == std::string{color};
                }
            }
            if (clear && GetsThrough(z + kMetresToChangeLane, beside, color)) return true;
        }
        return false;
    }

    // Blocked means an obstacle of another colour, a danger, or a hole without a bridge. An
    // obstacle of his own colour lets him pass.
    bool Stops(int z, int lane, char color) const {
        bool hole = false, bridge = false;
        for (const PieceSpot& spot : layout.pieces) {
            if (IsColoredObstacle(spot) && At(spot, z, lane) && spot.mark != color) return true;
            if (Endangers(spot, z, lane)) return true;
            // The length is read only for pieces that cut the ground, and both ends of the stretch
            // belong to the hole.
            if (!spot.kind->cutsGround || z < spot.position.z || z > spot.position.z + spot["length"]) continue;
            // A hole counts for every lane, whichever one the piece covers. With '=xxxx' only lane
            // 0 has a '=' above it, so only lane 0 gets through. All pieces have to be seen before
            // the answer is known, as the bridge may come after the hole.
            hole = true;
            bridge |= Covers(spot, lane) && spot.mark == '=';
        }
        return hole && !bridge;
    }

    // Lists each colour he may leave the cell with. A named paint gives that one, '?' gives the
    // three he does not wear (B leads to ACD), and a cell without paint keeps his own. The first
    // paint found decides.
    std::string ColorsAfter(int z, int lane, char color) const {
        for (const PieceSpot& spot : layout.pieces) {
            if ((spot.kind->name != "paint" && spot.kind->name != "can") || !At(spot, z, lane)) continue;
            if (spot.mark != '?') return {spot.mark};
            std::string others = "ABCD";
            std::erase(others, color);
            return others;
        }
        return {color};
    }

    static bool At(const PieceSpot& spot, int z, int lane) {
        // Rounds the piece to its nearest metre, so that one at 20.4 is met at 20.
        return std::lround(spot.position.z) == z && Covers(spot, lane);
    }

    // Held by reference, so the layout has to outlive the finder.
    const TrackLayout& layout;
    std::map<std::tuple<int, int, char>, bool> answers;
};

/// The lanes and colours from which a layout cannot be ridden unharmed.
std::vector<std::string> Traps(const TrackLayout& layout) {
    // A start is written as lane and colour, such as 2B. One finder serves all of them, so answers
    // found for one start are used again for the next.
    std::vector<std::string> traps;
    WayFinder finder(layout);
    for (int lane = 0; lane < kLaneCount; ++lane) {
        for (const char color : std::string("ABCD")) {
            if (!finder.GetsThrough(0, lane, color)) traps.push_back(std::to_string(lane) + color);
        }
    }
    return traps;
}

TEST_F(TrackLayoutTest, ReadsPicturesRepeatsAndOptions) {
    // Neighbours with the same letter become one piece: 'AA' spans two lanes and is centred at
    // -1.5. The shift of 2 is spread over the three coins, taking them from lane -2 through -1 to
    // 0, while z grows by 4 each time.
    const TrackLayout layout =
        TrackLayout::Parse("# a comment\n\n10 AA.BC blocks\n20 g.... coins count=3 step=4 shift=2 height=1  # rising\n",
                           "tracks/a/b.track");
    EXPECT_EQ(layout.name, "a/b");
    std::vector<std::tuple<char, int, float, float, float>> read;
    for (const PieceSpot& spot : layout.pieces) {
        read.emplace_back(spot.mark, spot.lanes, spot.position.x / kLaneWidth, spot.position.y, spot.position.z);
    }
    const auto piece = [](char mark, int lanes, float x, float y, float z) {
        return testing::FieldsAre(mark, lanes, testing::FloatNear(x, 1e-4), y, z);
    };
    EXPECT_THAT(read,
                testing::ElementsAre(piece('A', 2, -1.5, 0, 10), piece('B', 1, 1, 0, 10), piece('C', 1, 2, 0, 10),
                                     piece('g', 1, -2, 1, 20), piece('g', 1, -1, 1, 24), piece('g', 1, 0, 1, 28)));
}

TEST_F(TrackLayoutTest, AMistakeNamesItsFileAndLine) {
    // Each line is put third, after a comment and a good line, so the expected prefix also proves
    // that comments count in the line number. With shift=2 the coins that start in lane 3 would
    // end in lane 5, past the last one, 4.
    const std::pair<const char*, const char*> cases[]{
        {"10 ..x..", "a distance, the lanes and a piece"},
        {"ten ..x.. pad", "'ten' is not a number"},
        {"10 ..x.. trampoline", "no piece 'trampoline'"},
        {"10 .x.. pad", "5 lanes"},
        {"10 ..... pad", "no lane"},
        {"10 ..E.. blocks", "letters 'ABCD'"},
        {"10 ..x.. pad power=3", "no option 'power'"},
        {"10 ..x.. pad up", "option=number"},
        {"10 ..x.. pad spin=9", "spin is"},
        {"10 ..g.. coins count=0", "count should be"},
        {"95 ..g.. coins count=5", "beyond the segment"},
        {"90 ..x.. rail length=16", "beyond the segment"},
        {"10 ...g. coins count=3 shift=2", "off the track"},
        {"10 .xx.. pusher", "at a kerb"},
        {"10 ...A. mover lanes=2", "slides off"},
        {"11 xx=xx pit", "even metres"},
    };
    for (const auto& [line, complaint] : cases) {
        try {
            TrackLayout::Parse(std::string("# fine\n5 ..g.. coins\n") + line, "tracks/bad.track");
            // Reached only if nothing was thrown.
            ADD_FAILURE() << line << " was accepted";
        } catch (const FatalError& error) {
            EXPECT_THAT(error.line,
                        testing::AllOf(testing::StartsWith("tracks/bad.track:3: "), testing::HasSubstr(complaint)));
        }
    }
}

TEST_F(TrackLayoutTest, NoRowIsATrap) {
    // Shows first that the search can fail, or empty results for the shipped layouts would prove
    // little. In the second case a rider of another colour has to go from lane 0 to lane 4 between
    // metres 20 and 26, but four changes take 12. In the third, the paint may hand out D, which
    // the wall lacks.
    for (const char* trap : {"20 AAAAA blocks", "20 .AAAA blocks\n26 AAAA. blocks", "10 ????? paint\n30 AABBC blocks",
                             "20 xxxxx pit", "20 xxxxx bollards", "40 xxx.. cannon\n20 ...AA barrels"}) {
        EXPECT_THAT(Traps(TrackLayout::Parse(trap, "trap")), testing::Not(testing::IsEmpty())) << trap;
    }
    for (const TrackLayout& layout : ShippedLayouts()) {
        // The tutorial sets walls for the fever that it hands out.
        if (layout.name.starts_with("tutorial/")) continue;
        EXPECT_THAT(Traps(layout), testing::IsEmpty()) << layout.name;
    }
}

TEST_F(TrackLayoutTest, EveryPitIsBridgedWhereAHeroWhoCannotSteerComesDown) {
    for (const TrackLayout& layout : ShippedLayouts()) {
        for (const PieceSpot& spot : layout.pieces) {
            // An unsteered hero stays in the middle lane, 2 of 0 to 4, so a pit must not have an
            // 'x' there.
            EXPECT_FALSE(spot.kind->name == "pit" && spot.mark == 'x' && Covers(spot, kLaneCount / 2)) << layout.name;
        }
    }
}

TEST_F(TrackLayoutTest, EveryChapterHasEnoughSegmentsForItsPoolsNeverToRunDry) {
    for (const char* scene : Chapter::sceneNameSorted) {
        const ChapterDescription* chapter = FindChapter(scene);
        // Scenes without a chapter are passed over, as are chapters with something in endlessOver.
        if (!chapter || !chapter->endlessOver.empty()) continue;
        for (const char* difficulty : {"super-easy", "easy", "normal", "hard", "hardcore"}) {
            size_t count = 0;
            for (const std::string& folder : chapter->tracks)
                count += Resources::List("tracks/" + folder + "/" + difficulty).size();
            // A difficulty without any keeps the pool before it.
            EXPECT_TRUE(count == 0 || count >= 5) << scene << " " << difficulty;
        }
    }
}

// A workshop ride draws on a folder that no chapter names; once its pool is spent the track would end.
TEST_F(TrackLayoutTest, EveryFolderOfSegmentsKeepsItsPoolFromRunningDry) {
    // Each folder is counted by itself here, while the test above adds up a chapter's folders: two
    // folders with three easy layouts each pass there with six, but fail here.
    for (const auto& folder : std::filesystem::directory_iterator(Resources::Path("tracks"))) {
        for (const char* difficulty : {"super-easy", "easy", "normal", "hard", "hardcore"}) {
            const std::string name = folder.path().filename().string() + "/" + difficulty;
            const size_t count = Resources::List("tracks/" + name).size();
            EXPECT_TRUE(count == 0 || count >= 5) << name;
        }
    }
}

}  // namespace
