/*
 * Builds the parts of the home screen that go with the row of stages: title cards, the play, lock
 * and price buttons, the dots and the arrows. Titles, buttons and dots are not created directly;
 * their components receive prefabs, each a name with a Build function, and make items from them. A
 * Build function sets up the root object it is given. Hidden points mark where items belong. The
 * components are then stored in the menu controller, while the arrows call the controller and the
 * badge calls the transition.
 */
#include "content/screens/menu/MenuParts.h"
#include "game/progression/offers/FreePlayAdButton.h"
#include "game/ui/common/UIPopup.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MainUITransition.h"
#include "game/ui/menu/OverlayPanels.h"
#include "game/ui/menu/carousel/ScrollRectTransform.h"
#include "game/ui/menu/carousel/StageItemComp.h"
#include "game/ui/menu/carousel/UIDotComponent.h"
#include "game/ui/menu/carousel/UIDotIndicator.h"
#include "game/ui/menu/unlocking/StageLockContainer.h"
#include "game/ui/menu/unlocking/StageUnlockButton.h"

using namespace widgets;

namespace {

// Shared by the titles and the stage buttons, so that the two strips snap at the same pace.
constexpr float kSnapTime = 0.16f;
// The stage's missions, buttons and dots stand clear of the tiles along the bottom, leaving a band where the guides
// point at the tiles from.
constexpr float kButtonY = -252;  // of the play button, from the middle of the screen
constexpr int kMissions = 3;

void AddHeading(SceneObject& root, StageItemComp& card) {
    constexpr Color kOutline = Rgb(0x27337A);
    // The level's label and the missions each hang at the height that the rules move them to for some chapters.
    SceneObject& heading = AddRect(root, "Heading", Top(0, 227, 340, 0));
    card.CityNameText = AddHeadline(heading, "City", Mid(0, 102, 340, 58), {.size = 50, .outlineColor = kOutline});
    card.LevelText = AddHeadline(heading, "Level", Mid(0, 55, 200, 30), {.size = 24, .outlineColor = kOutline});
    card.TopStart = AddStars(heading, "Stars", Mid(0, 16, 132, 40));
    card.DifficultyText = AddLabel(heading, "Difficulty", Mid(0, 143, 200, 24), {.size = 20, .color = kWhite});
    card.NewBadge = AddIcon(heading, "New", Mid(120, 55, 40, 40), "star").Object();
    card.InfiniteSprite = Picture("infinity");
}

void AddMissions(SceneObject& root, StageItemComp& card) {
    constexpr float kRowHeight = 29;
    // An empty place of no size, from which the panel hangs. The panel can be moved within it
    // without losing this base height.
    SceneObject& place = AddRect(root, "Missions Place", Mid(0, -6, 0, 0));
    SceneObject& panel =
        AddPanel(place, "Missions", Mid(0, -145, 350, 104), {.color = kWhite.WithAlpha(0.93f), .radius = 20}).Object();
    card.starback = panel.Require<UiRect>();
    // The three lists are filled in parallel, so index i means the same mission in each of them.
    for (int i = 0; i < kMissions; ++i) {
        // The first mission is on top: for i = 0, 1, 2 the rows sit at 29, 0 and -29 around the
        // middle of the panel.
        SceneObject& row = AddRect(panel, "Mission", Mid(0, (1 - i) * kRowHeight, 326, kRowHeight));
        card.startextList.push_back(AddIcon(row, "Open", Left(14, 0, 22, 22), "star_glyph", kTrack).Object());
        // Centred on the open star and 2 units larger, so it covers that star once shown.
        card.starList.push_back(Hidden(AddIcon(row, "Earned", Left(14, 0, 24, 24), "star")).Object());
        // The text starts 34 from the left, clear of the earned star, which ends at 14 + 12 = 26.
        card.textList.push_back(AddLabel(row, "Text", Inset(34, 0, 0, 0), {.size = 17, .align = Align::Left}));
    }
}

void BuildTitleCard(SceneObject& root) {
    SetSpot(root, Whole());
    auto& card = root.Add<StageItemComp>();
    AddHeading(root, card);
    AddMissions(root, card);
}

void BuildPlayButton(SceneObject& root) {
    SetSpot(root, Sized(250, 70));
    AddButton(PopIn(root), "Play", Whole(), {.key = "menu.play", .icon = "play"});
}

void BuildLockedSign(SceneObject& root) {
    SetSpot(root, Sized(400, 60));
    MakePanel(root, {.color = kInk.WithAlpha(0.62f), .radius = kRound});
    AddLabel(root, "Locked", Inset(20, 0, 20, 0), {.key = "menu.locked", .size = 21, .color = kWhite, .icon = "lock"});
}

void BuildPriceButton(SceneObject& root) {
    SetSpot(root, Sized(216, 70));
    auto& unlock = root.Add<StageUnlockButton>();
    Button& button = AddButton(root, "Unlock", Whole(), {.color = kSun, .size = 28});
    // The button has no text key, because its caption is the price, which the StageUnlockButton
    // holds as CostText.
    unlock.CostText = Caption(button);
    // The component sits on the root that holds the button, so the captured reference stays valid
    // for as long as the button can be clicked.
    button.onClick.Add(unlock, [&unlock] { unlock.UnlockPopup(); });
}

void BuildFreePlayButton(SceneObject& root) {
    SetSpot(root, Sized(216, 70));
    auto& freePlay = root.Add<FreePlayAdButton>();
    AddButton(root, "Free Ride", Whole(), {.color = kViolet, .key = "menu.free_play", .icon = "video", .size = 24})
        .onClick.Add(freePlay, [&freePlay] { freePlay.ShowAd(); });
}

// The image gets no sprite here. The dot component holds both the plain and the lock sprite,
// together with the image to show them on.
void BuildDot(SceneObject& root) {
    SetSpot(root, Left(0, 0, 12, 12));
    auto& dot = root.Add<UIDotComponent>();
    dot.DotSprite = Picture("menu/dot");
    dot.LockSprite = Picture("menu/dot_lock");
    dot.SpriteImage = root.Add<Image>();
}

// A point is a hidden rectangle of no size: it draws nothing and serves just as a position.
// Coordinates count from the middle of the strip.
UiRect& AddPoint(SceneObject& strip, std::string name, float x, float y) {
    return Hidden(AddRect(strip, std::move(name), Mid(x, y, 0, 0))).Require<UiRect>();
}

void AddTitleStrip(const MenuFrame& frame) {
    SceneObject& strip = AddRect(frame.home, "Titles");
    strip.SetSiblingIndex(0);  // it slides under the buttons at the sides
    auto& titles = strip.Add<ScrollRectTransform>();
    titles.SnapTime = kSnapTime;
    // BuildTitleCard is passed as a function and does not run here; the strip can call it for as
    // many cards as it needs.
    titles.StageTitlePrefab = {"Title Card", BuildTitleCard};
    titles.SpawnOrigin = AddPoint(strip, "Origin", 0, 0);
    frame.menu.TitleTextContainer = titles;
}

void AddLockLayer(const MenuFrame& frame) {
    SceneObject& strip = AddRect(frame.home, "Stage Buttons");
    auto& layer = strip.Add<StageLockContainer>();
    // The same kSnapTime as the title strip; a different value would let the buttons drift apart
    // from the titles.
    layer.SnapTime = kSnapTime;
    layer.MainUIController = frame.menu;
    layer.MainUITransition = frame.transition;
    layer.PopupObject = frame.popup;
    layer.PlayBtnPrefab = {"Play Holder", BuildPlayButton};
    layer.CompletePrevChapterPrefab = {"Locked Sign", BuildLockedSign};
    layer.UnlockPrefab = {"Price Holder", BuildPriceButton};
    layer.FreePlayPrefab = {"Free Play Holder", BuildFreePlayButton};
    // Lowered by kPlayBtnRise, so that a play button raised by that amount comes to rest at
    // kButtonY.
    layer.PlayBtnPoint = AddPoint(strip, "Play Point", 0, kButtonY - StageLockContainer::kPlayBtnRise);
    // The price and free play buttons are 216 wide. Centred at -116 and 116, they stand side by
    // side with a gap of 16 between them.
    layer.UnlockPoint = AddPoint(strip, "Price Point", -116, kButtonY);
    layer.FreePlayPoint = AddPoint(strip, "Free Play Point", 116, kButtonY);
    frame.menu.LockContainer = layer;
}

void AddDots(const MenuFrame& frame) {
    Image& row =
        AddPanel(frame.home, "Dots", Bottom(0, 168, 432, 22), {.color = kInk.WithAlpha(0.3f), .radius = kRound});
    auto& dots = row.Object().Add<UIDotIndicator>();
    dots.DotPrefab = {"Dot", BuildDot};
    dots.ItemMargin = 17.5f;
    dots.FadeAlpha = 0.4f;
    frame.menu.DotIndicator = dots;
}

void AddArrows(const MenuFrame& frame) {
    // The handlers below capture the controller itself and not the frame, which is just a
    // parameter here and may be gone by the time of a click.
    MainUIController& menu = frame.menu;
    AddRoundButton(frame.home, "Previous Stage", Left(30, 30, 46, 46), "back", kGlass).onClick.Add(menu, [&menu] {
        menu.FocusLeft();
    });
    AddRoundButton(frame.home, "Next Stage", Right(30, 30, 46, 46), "next", kGlass).onClick.Add(menu, [&menu] {
        menu.FocusRight();
    });

    MainUITransition& transition = frame.transition;
    Button& badge = AddRoundButton(frame.home, "First Stage", Left(30, 84, 46, 46), "flag_glyph", kGlass);
    badge.onClick.Add(transition, [&transition] { transition.ClickInfiniteBadge(); });
    // The transition's mainAnimator must already be set when this runs, as it is dereferenced
    // here. The badge starts hidden, and the animator holds the reference needed to show it.
    transition.mainAnimator->infiniteBadge = Hidden(PopIn(badge.Object()));
}

}  // namespace

void AddStageStrips(const MenuFrame& frame) {
    AddTitleStrip(frame);
    AddLockLayer(frame);
    AddDots(frame);
    AddArrows(frame);
}
