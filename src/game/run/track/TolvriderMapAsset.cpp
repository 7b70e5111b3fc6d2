/*
 * Answers lookups on a chapter's track data: names that tell entries apart, lengths in whole
 * units, and the list or coin map that belongs to a difficulty.
 */
#include "game/run/track/TolvriderMapAsset.h"

#include "engine/base/Format.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Kestrow::Pool {

std::string_view NameOf(TolvMapDifficulty difficulty) {
    // The enum's value is the index, so the order here must follow the enum.
    static constexpr std::string_view kNames[]{"SUPER_EASY", "EASY",     "NORMAL",
                                               "HARD",       "HARDCORE", "INFINITY_AFTER_HARDCORE"};
    return kNames[static_cast<int>(difficulty)];
}

int MapSizeOf(const SceneObject& segment) {
    // Both the cast and the division drop the remainder: a collider 59.9 long gives 59 / 20 = 2.
    return static_cast<int>(segment.Require<BoxCollider>().size.z) / kMapSizeUnit;
}

int TolvMapObject::MapSize() const {
    return RailPrefab ? MapSizeOf(RailPrefab.Prototype()) : 0;
}

std::string TolvMapObject::name() const {
    // An EASY entry 60 metres long with the parts A and B is called "Size3 EASY-A-B".
    std::string text = Format("Size{0} {1}", MapSize(), NameOf(difficulty));
    for (const Template& part : {RailPrefab, ObstaclesPrefab}) {
        if (part) text += "-" + part.Name();
    }
    return text;
}

std::string TolvFlyFeverMap::name() const {
    return Format("Size{0} {1}", MapSize, FlyMapPrefab.Name());
}

const std::vector<TolvMapObject>& TolvriderMapAsset::MapList(TolvMapDifficulty difficulty) const {
    // INFINITY_AFTER_HARDCORE has no list of its own and reads the super easy one.
    const std::array lists{&SuperEasyMapList, &EasyMapList,     &NormalMapList,
                           &HardMapList,      &HardCoreMapList, &SuperEasyMapList};
    return *lists.at(static_cast<size_t>(difficulty));
}

const TolvMapObject& TolvriderMapAsset::CoinMap(TolvMapDifficulty difficulty) const {
    // There are five maps, so at() throws std::out_of_range for INFINITY_AFTER_HARDCORE.
    const std::array maps{&SuperEasyCoinMap, &EasyCoinMap, &NormalCoinMap, &HardCoinMap, &HardCoreCoinMap};
    return *maps.at(static_cast<size_t>(difficulty));
}

}  // namespace Kestrow::Pool
