#pragma once

#include "content/widgets/Widgets.h"

class CarouselShop;
class SelectButton;

// The two carousel shops are laid out alike: a lit stage, a card of values, and two buttons under it.

inline constexpr widgets::Spot kShopLeftButton = widgets::Bottom(-128, 66, 240, 80);
inline constexpr widgets::Spot kShopRightButton = widgets::Bottom(128, 66, 240, 80);

struct StageMeasures {
    std::string itemName;  // the arrows are "Previous <itemName>" and "Next <itemName>"
    widgets::Spot spot;
    float itemWidth;
    int leadingItems = 0;  // empty places before the first item
};

/// Gives a shop its carousel, with the arrows and with the cheer for a purchase.
void AddShopStage(SceneObject& body, CarouselShop& shop, const StageMeasures& stage);
/// Its buttons are "Buy", "Equip" and "Equipped".
SelectButton& AddSelectButton(SceneObject& body, CarouselShop& shop, std::function<void()> buy,
                              std::function<void()> equip);
/// "Level Up", whose caption has room for two lines.
Button& AddLevelUpButton(SceneObject& body);
/// A violet pill. Returns its text.
Label& AddLevelTag(SceneObject& parent, const widgets::Spot& spot);
