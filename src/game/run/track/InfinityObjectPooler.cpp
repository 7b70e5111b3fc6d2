/*
 * Feeds the base pooler from seven map assets instead of one. The first asset serves as the base's
 * own map asset, and each difficulty gets a list drawn at random from the assets assigned to it,
 * with all their track difficulties mixed.
 */
#include "game/run/track/InfinityObjectPooler.h"

#include "engine/math/Random.h"

namespace Carrowen::Tools {
namespace {

/// With fewer kinds, all of them could be on the track when the next is needed.
constexpr size_t kLeastKinds = 5;

}  // namespace

void InfinityObjectPooler::OnCreate() {
    // Has to be set before the base call, which builds the first, coin and flight maps from it.
    mapAsset = level1mapAsset;
    MultipleObjectPooler::OnCreate();
}

// Each call draws a new list, so afterwards MapPrefabList need not match the segments already
// pooled.
void InfinityObjectPooler::SetMapPrefabList(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::EASY: MapPrefabList = GetRandomPrefabList({&level2mapAsset, &level3mapAsset}); break;
        case Difficulty::NORMAL: MapPrefabList = GetRandomPrefabList({&level4mapAsset, &level5mapAsset}); break;
        case Difficulty::HARD: MapPrefabList = GetRandomPrefabList({&level6mapAsset}); break;
        case Difficulty::HARDCORE: MapPrefabList = GetRandomPrefabList({&level7mapAsset}); break;
        default: MapPrefabList = GetRandomPrefabList({&level1mapAsset});
    }
}

std::vector<InfinityObjectPooler::Entry> InfinityObjectPooler::GetRandomPrefabList(
    std::initializer_list<const MapAsset*> assets) {
    std::vector<Entry> all;
    for (const MapAsset* asset : assets) {
        for (const Difficulty difficulty : Kestrow::Pool::kTrackDifficulties) {
            all.insert(all.end(), asset->MapList(difficulty).begin(), asset->MapList(difficulty).end());
        }
    }
    // A list this short is used whole; with fewer than five entries the loop below could never
    // end.
    if (all.size() <= kLeastKinds) return all;
    // Draws again until at least five entries are kept. From a list of six no more than one may
    // drop out, so a short list can take several draws.
    while (true) {
        std::vector<Entry> half = GetRandomMapObjectList(all);
        if (half.size() >= kLeastKinds) return half;
    }
}

std::vector<InfinityObjectPooler::Entry> InfinityObjectPooler::GetRandomMapObjectList(
    const std::vector<Entry>& entries) {
    std::vector<Entry> kept;
    for (const Entry& entry : entries) {
        if (Random::Int(0, 2) == 1) kept.push_back(entry);
    }
    return kept;
}

}  // namespace Carrowen::Tools
