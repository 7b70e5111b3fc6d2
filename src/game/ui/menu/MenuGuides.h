#pragma once

#include "engine/scene/Component.h"

class TutorialPanelConnector;
struct StoredFlag;

/// The main menu's one-time guides. Each points a new player at one button, once; its flag of `MyPlayerPrefs` is
/// spent when it shows, so that a guide that never showed is offered again. One shows at a time.
class MenuGuides : public Component {
public:
    Ref<TutorialPanelConnector> boxGuide;         // at the boxes button, once a box can be opened
    Ref<TutorialPanelConnector> firstStartGuide;  // at the play button, until the first level is cleared
    Ref<TutorialPanelConnector> newBoardGuide;    // at the boards tile, once a second board is owned
    Ref<TutorialPanelConnector> characterGuide;   // at the riders tile, once a level-up is affordable
    Ref<TutorialPanelConnector> levelUpGuide;     // in the rider shop, at its level-up button
    Ref<TutorialPanelConnector> boxOpenGuide;     // on the box page, at its open button
    float delay = 0.6f;                           // seconds from the call to the guide, which waits for its button

    /// On the carousel: opens the first of the box, first-start, new-board and rider guides that is due.
    static void TutorialPanelCheck();
    /// The rider shop has opened.
    static void CharacterShopOpened();
    /// The box page has opened.
    static void BoxPageOpened();

private:
    static MenuGuides* Existing();
    /// Opens the guide in place of any that waits, unless one shows already or it is open; tells whether it did.
    /// The flag is spent when the guide shows.
    bool Open(const Ref<TutorialPanelConnector>& guide, const StoredFlag& flag, std::string_view hint);
};
