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
