/*
 * Turns a roll into an item by walking cumulative bands: each share widens the bound, and the
 * first bound that holds the roll decides. Kind chooses the item, RewardBox the size of a box, and
 * IsHeldBox keeps RewardBox from giving a type the player already has.
 */
#include "game/run/items/ItemRoll.h"

#include "game/data/GameDataManager.h"
#include "game/data/tables/GlobalProperties.h"

namespace ItemRoll {

using Tuning = GlobalProperties;

ItemType Kind(float roll) {
    // Artifacts are never rolled: their share goes to the magnet.
    const std::pair<ItemType, float> bands[]{
        {ItemType::Magnet, Tuning::artifactPercent + Tuning::magnetPercent},
        {ItemType::Health, Tuning::heartPercent},
        {ItemType::Fly, Tuning::flyPercent},
        {ItemType::Rocket, Tuning::rocketPercent},
        {ItemType::AdBox5Min, Tuning::adBoxPercent},
    };
    float bound = 0;
    for (const auto& [type, share] : bands) {
        // Shares are fractions of 1 while rolls run to 100: shares of 0.1 and 0.05 would end their
        // bands at 10 and 15.
        bound += share * 100;
        if (roll <= bound) return type;
    }
    return ItemType::Gold;
}

std::optional<ItemType> RewardBox(float roll) {
    const int percents[]{Tuning::percentOf5minAdbox, Tuning::percentOf30minAdbox, Tuning::percentOf120minAdbox};
    int bound = 0;
    for (int box = 0; box < AdBox::kTypeCount; ++box) {
        const bool last = box == std::ssize(percents);
        if (!last) bound += percents[box];
        const auto type = static_cast<ItemType>(static_cast<int>(ItemType::AdBox5Min) + box);
        // A held type still widens the bound, so its rolls pass to the next free type. With
        // percentages of 50 and 30 and the first type held, a roll of 20 gives the second. The box
        // after the listed percentages takes whatever is left, unless it is held too.
        if (!IsHeldBox(type) && (last || roll < bound)) return type;
    }
    return std::nullopt;
}

bool IsHeldBox(ItemType type) {
    const Kestrow::GameDataManager* data = Kestrow::GameDataManager::Existing();
    const int box = static_cast<int>(type) - static_cast<int>(ItemType::AdBox5Min);
    return data && box >= 0 && box < AdBox::kTypeCount && data->GetAdBoxByType(static_cast<AdBox::AdBoxType>(box));
}

}  // namespace ItemRoll
