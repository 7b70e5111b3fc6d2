/*
 * Builds a chapter scene whose track repeats a single layout, and gives tests ways to ride it and
 * look at it.
 */
#include "support/RideTest.h"

#include "content/chapters/arctic/ArcticLook.h"
#include "content/track/Segments.h"
#include "engine/base/Format.h"
#include "game/player/components/ColorPlayerComp.h"
#include "game/run/track/MultipleObjectPooler.h"

void RideTest::LaunchTrack(const std::string& layout, const std::function<void(ChapterParts&)>& adjust) {
    LaunchScene([=](Scene& scene) {
        ChapterParts parts =
            BuildChapterScene(scene, {.look = ArcticLook, .tracks = {"common"}, .thresholds = {9e9, 9e9, 9e9, 9e9}});
        parts.pool.mapAsset.FirstRailMap = MakeSegment({}, {}, parts.kit).RailPrefab;
        for (int copy = 0; copy < 4; ++copy) {
            const TrackLayout parsed = TrackLayout::Parse(layout, Format("tracks/copy{0}.track", copy));
            parts.pool.mapAsset.SuperEasyMapList.push_back(MakeSegment(parsed, {}, parts.kit));
        }
        // Runs last, so a test can override whatever was set above.
        if (adjust) adjust(parts);
    });
    // LaunchScene has run a single frame, and Hero() throws until there is a character.
    driver->Until([] { return Level().HasCharacter(); }, "the hero");
}

void RideTest::RideTo(float z) {
    driver->Until([z] { return Hero().Object().Position().z >= z; }, Format("{0} m", z), 200);
}

void RideTest::Wear(char slotLetter) {
    // Slots are counted from A: 'A' gives 0 and 'C' gives 2.
    Hero().colorComponent->ChangeColorByPaintItem(slotLetter - 'A');
}

std::vector<SceneObject*> RideTest::Pieces(std::string_view kind) {
    std::vector<SceneObject*> pieces;
    // Pieces are the grandchildren of the segment; a direct child is not matched by name.
    for (const SceneObject* part : Level().LastEnterMap()->Children()) {
        for (SceneObject* piece : part->Children()) {
            if (piece->name == kind) pieces.push_back(piece);
        }
    }
    return pieces;
}
