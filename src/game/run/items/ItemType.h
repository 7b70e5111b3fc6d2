#pragma once

enum class ItemType {
    Magnet,
    Health,
    Paint,
    Gold,
    Silver,
    Bronze,
    Fly,
    Artifact,
    Camera,
    AdBox5Min,
    AdBox30Min,
    AdBox120Min,
    AdBox360Min,
    Rocket,
    DirectPaint,
};

/// Gold, silver and bronze, which count for the run's coins.
constexpr bool IsCoin(ItemType type) {
    return type == ItemType::Gold || type == ItemType::Silver || type == ItemType::Bronze;
}
