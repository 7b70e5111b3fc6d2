#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"

class SceneObject;

namespace Kestrow::Pool {

enum class TolvMapDifficulty { SUPER_EASY, EASY, NORMAL, HARD, HARDCORE, INFINITY_AFTER_HARDCORE };

/// The difficulties that have segments of their own, easiest first.
inline constexpr TolvMapDifficulty kTrackDifficulties[]{TolvMapDifficulty::SUPER_EASY, TolvMapDifficulty::EASY,
                                                        TolvMapDifficulty::NORMAL, TolvMapDifficulty::HARD,
                                                        TolvMapDifficulty::HARDCORE};

std::string_view NameOf(TolvMapDifficulty difficulty);
inline constexpr int kMapSizeUnit = 20;  // metres
/// A segment's length in whole units, by which decorations are matched to it.
int MapSizeOf(const SceneObject& segment);

/// One kind of segment.
struct TolvMapObject {
    TolvMapDifficulty difficulty = TolvMapDifficulty::SUPER_EASY;
    int poolSize = 1;
    Template RailPrefab;       // the ground, with a box collider as long as the segment and a `PoolableObject`
    Template ObstaclesPrefab;  // what stands on it; may be empty

    int PoolSize() const { return poolSize; }
    int MapSize() const;
    /// What every instance is called; the pools tell kinds apart by it.
    std::string name() const;
};

/// The same entry as an asset of its own.
struct TolvMapObjectScriptable : TolvMapObject {
    TolvMapObject Convert() const { return {difficulty, 1, RailPrefab, ObstaclesPrefab}; }
};

/// A track in the air, placed for a flight.
struct TolvFlyFeverMap {
    int MapSize = 3;
    Template FlyMapPrefab;

    std::string name() const;
};

/// Scenery for segments of one size.
struct TolvDecoObject {
    int MapSize = 3;
    Template DecoPrefab;
};

/// A chapter's track.
struct TolvriderMapAsset {
    Template FirstRailMap;  // when empty, the ground of the first entry
    std::vector<TolvMapObject> SuperEasyMapList, EasyMapList, NormalMapList, HardMapList, HardCoreMapList;
    /// Each is laid once, as its difficulty is left. The last one is the finish.
    TolvMapObject SuperEasyCoinMap, EasyCoinMap, NormalCoinMap, HardCoinMap, HardCoreCoinMap;
    std::vector<TolvFlyFeverMap> FlyFeverMapList;

    const std::vector<TolvMapObject>& MapList(TolvMapDifficulty difficulty) const;
    const TolvMapObject& CoinMap(TolvMapDifficulty difficulty) const;
};

}  // namespace Kestrow::Pool
