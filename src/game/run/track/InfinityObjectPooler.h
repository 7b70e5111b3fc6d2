#pragma once

#include <initializer_list>

#include "game/run/track/MultipleObjectPooler.h"

namespace Carrowen::Tools {

/// The pool of the endless chapter. Each difficulty is a random half of one or two other chapters' segments; the
/// first, coin and flight maps are the first chapter's.
class InfinityObjectPooler : public MultipleObjectPooler {
public:
    using MapAsset = Kestrow::Pool::TolvriderMapAsset;

    MapAsset level1mapAsset, level2mapAsset, level3mapAsset, level4mapAsset, level5mapAsset, level6mapAsset,
        level7mapAsset;

    void OnCreate() override;

protected:
    void SetMapPrefabList(Difficulty difficulty) override;

private:
    static std::vector<Entry> GetRandomPrefabList(std::initializer_list<const MapAsset*> assets);
    static std::vector<Entry> GetRandomMapObjectList(const std::vector<Entry>& entries);
};

}  // namespace Carrowen::Tools
