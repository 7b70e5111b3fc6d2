#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class RockerAnimationScript;
class ScrollView;
class SelectButton;
class UIItemEffector;
class UIPopup;
class UiRect;

/// What the board shop and the character shop share: a row of items of which one is in focus, and the way to buy it.
class CarouselShop : public Component {
public:
    Ref<ScrollView> focusController;
    Template ScrollBoardPrefab;  // one item: a rectangle with a `UIItemEffector`
    Ref<UiRect> ContentContainer;
    Ref<::SelectButton> SelectButton;
    Ref<UIPopup> PopupObject;
    Ref<RockerAnimationScript> animationScript;  // played for a purchase and for a level-up

    /// Glides that many items to the right.
    void MoveFocus(int steps);
    /// Makes the content as wide as its items need.
    void CalculateScrollWidth();

protected:
    using Action = std::function<void()>;

    /// Appends an item without a model.
    UIItemEffector& AddItem();
    /// Brings an item to the middle at once, where the content then lies `scrolled` units to the left.
    void JumpTo(int position, float scrolled);
    /// Units by which the content lies to the left; negative while it is pulled beyond its start.
    float Scrolled() const;

    /// Covers the menu while `buy` runs, which calls one of its two arguments: success or failure.
    void Purchase(const std::function<void(const Action&, const Action&)>& buy, const Action& bought);
    void CheerLevelUp();
    /// Both take translated texts. The second closes by itself.
    void Tell(std::string text, std::string caption);
    void TellBriefly(std::string text, std::string caption);

    int currFocusedIndex = 0;

private:
    RoutineHandle popupClosing;
};
