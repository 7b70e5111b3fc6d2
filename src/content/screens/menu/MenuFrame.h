#pragma once

#include <string>

#include "content/widgets/Widgets.h"

class MainUIController;
class MainUITransition;
class MenuOffers;
class UIPopup;

/// The main menu while it is being built: where its parts hang, and the rules that they are wired to.
struct MenuFrame {
    Scene& scene;
    MainUIController& menu;
    MainUITransition& transition;
    MenuOffers& offers;
    UIPopup& popup;

    // The canvas's layers, lowest first.
    SceneObject& home;          // what lies on the carousel; hidden under every overlay but the settings and the shop
    SceneObject& leftButtons;   // columns of `home` for `AddSideButton`: three on the left,
    SceneObject& rightButtons;  // two on the right
    SceneObject& overlays;      // below the balances
    SceneObject& modals;        // above them, and below the popup and the flying coins
};

/// An empty panel that is active exactly while that overlay (an id of `MainUITransition`) is up. Rules that must run
/// before it first opens belong on an object that is always active.
SceneObject& AddOverlay(const MenuFrame& frame, SceneObject& parent, std::string name, std::vector<int> modes);

struct MenuPage {
    SceneObject& root;
    SceneObject& body;  // from below the title to the bottom of the screen: 540 x 810
    Button& back;       // named "<name> Back"; switches to the main overlay
};
/// An overlay that fills the screen: a backdrop, a title and a way back.
MenuPage AddOverlayPage(const MenuFrame& frame, const std::string& name, int mode, std::string titleKey,
                        Color top = widgets::kSky, Color bottom = Rgb(0xCFE2F8));
/// An overlay that is a dialog, whose button "<name> Close" switches to the main overlay.
widgets::Dialog AddOverlayDialog(const MenuFrame& frame, const std::string& name, int mode, widgets::DialogStyle style);

/// A round button with a short caption under it, the child "Caption".
Button& AddSideButton(SceneObject& column, std::string name, std::string_view icon, std::string key = {});
