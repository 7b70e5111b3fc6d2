#pragma once

#include "engine/scene/Component.h"

class BoardShop;
class CharacterShop;
class MainUIController;
class OverlayPanels;

/// Switches the main menu between its overlays.
class MainUITransition : public Component {
public:
    static constexpr int MAIN = 0, STAGE = 1, GALLERY = 2, BOARD = 3, CHARACTER = 4, BOX = 6, SETTING = 7, SHOP = 8;
    static constexpr int INFINITE_RANK = 9;
    static constexpr int NEED_PURCHASE = 10;  // the carousel, on a stage of a chapter that is not bought
    static constexpr int SHOW_INFINITE_BADGE = 11, TASK_SYSTEM = 12;
    static constexpr int LUCK_DRAM = 13, LUCK_DRAM_CLOSE = 14;  // the coin wheel, and a request to close it

    /// -1 until the carousel has been placed.
    static inline int CURRENT_OVERLAY = -1;
    static inline Ref<MainUITransition> Instance;

    Ref<OverlayPanels> mainAnimator;
    Ref<SceneObject> adShip;  // optional; hidden while an overlay is open

    static bool CarouselIsUp() { return CURRENT_OVERLAY == MAIN || CURRENT_OVERLAY == NEED_PURCHASE; }

    /// While the shop or the settings are open, this only closes them.
    void Switch(int type);
    void BackToMain() { Switch(MAIN); }
    void TriggerShop();
    void TriggerSettings();
    void TriggerBox();
    void ShowInfiniteBadge(bool isShow);
    void ClickInfiniteBadge();

    void OnCreate() override;

private:
    void Open(int type);
    void OpenMain();
    void OpenCharacterShop();
    void OpenBox();
    void Toggle(int type);
    void CloseWheel();
    void ScheduleBoardShopOrder();
    void ShowAdShipSoon();

    Ref<MainUIController> mainUIController;
    Ref<CharacterShop> characterShop;
    Ref<BoardShop> boardShop;
};
