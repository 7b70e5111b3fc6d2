/*
 * Builds the level list that slides in from the right edge of the home layer: a dimmer, a panel
 * with a tab, and an empty scroll list. The rows aren't made here; `LevelPanel` receives
 * `BuildLevelButton` as a prefab, along with the row height and the list's content. The dimmer is
 * added before the panel so that it darkens the home screen but not the list. Everything starts in
 * the closed state.
 */
#include "content/screens/menu/MenuParts.h"
#include "game/progression/missions/LevelStarsTool.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/input/BackButtonTarget.h"
#include "game/ui/menu/levels/LevelPanel.h"
#include "game/ui/menu/levels/NavBtn.h"

using namespace widgets;

namespace {

constexpr float kPanelWidth = 540;
constexpr float kShownWidth = 243;  // what the slide brings onto the screen
constexpr float kRowHeight = 88;
constexpr Color kPanel = Rgb(0x5A4BD1);

// Builds one row, 219 x 88. The face is inset by 4 above and 8 below, so neighbouring faces are 12
// apart although the list's own spacing is 0.
void BuildLevelButton(SceneObject& row) {
    SetSpot(row, Sized(kShownWidth - 24, kRowHeight));
    auto& level = row.Add<NavBtn>();
    SceneObject& face = AddPanel(row, "Face", Inset(0, 4, 0, 8), {.color = kWhite, .lip = 4}).Object();
    level.ChapterBtn = MakeButton(face);
    level.purchasedSprite = Picture("menu/level");
    level.unpurchasedSprite = Picture("menu/level_endless");
    level.chapterIcons = {Picture("flag")};

    level.ButtonImg = AddIcon(face, "Disc", Left(38, 0, 56, 56), "menu/level");
    SceneObject& disc = level.ButtonImg->Object();
    level.LockIcon = AddIcon(disc, "Lock", Whole(14), "lock", kWhite.WithAlpha(0.7f));
    level.ChapterIcon = AddIcon(disc, "Chapter", TopRight(4, 4, 26, 26), "flag");
    level.ChapterIndexText = AddLabel(disc, "Number", Whole(8), {.size = 24});
    level.ChapterNameText = AddLabel(face, "Name", TopLeft(142, 22, 132, 26), {.size = 20, .align = Align::Left});
    level.TotalProgressText = AddLabel(face, "Progress", BottomRight(28, 22, 44, 22), {.size = 15});

    // Its handle, a tick on the disc, shows for a level with stars.
    level.ProgressSlider = AddRect(disc, "Done", Mid(0, 0, 0, 0)).Add<Slider>();
    // The slider is for display, and presses belong to the row's button. Its rectangle has no
    // size, so the handle has no room to travel and the tick stays on the middle of the disc.
    level.ProgressSlider->interactable = false;
    level.ProgressSlider->handle = AddIcon(level.ProgressSlider->Object(), "Tick", Sized(30, 30), "check").Frame();

    // The width is that of three stars with their gaps: 3 x 26 + 2 x 3 = 84.
    SceneObject& stars = AddRow(face, "Stars", BottomLeft(116, 24, 84, 26), 3);
    for (int star = 0; star < 3; ++star) AddIcon(stars, "Star", Sized(26, 26), "star_empty");
    level.levelStarsTool = stars.Add<LevelStarsTool>();
}

}  // namespace

void AddLevelPanel(const MenuFrame& frame) {
    auto& levels = frame.menu.Object().Add<LevelPanel>();
    frame.menu.levelPanel = levels;
    levels.navDuration = 0.35f;
    // The same constant sizes the rows in `BuildLevelButton`. If the two differed, positions
    // worked out from `rowHeight` would drift further with each row.
    levels.rowHeight = kRowHeight;
    levels.NavigationBtnPrefab = {"Level Row", BuildLevelButton};

    SceneObject& dimmer = Hidden(FadeIn(AddDimmer(frame.home, 0.45f).Object()));
    dimmer.name = "Levels Close";
    // The whole dimmer is the button that closes the list, and `BackButtonTarget` is given that
    // same button.
    levels.NavOffBtn = dimmer.Add<Button>();
    dimmer.Add<BackButtonTarget>(levels.NavOffBtn);

    // The middle is half a panel width beyond the screen's right edge, which puts the panel's left
    // edge right on it: closed, the slab is out of sight. The slide has to bring in `kShownWidth`,
    // the part that the list fills.
    SceneObject& panel = AddRect(frame.home, "Level Panel", Right(-kPanelWidth / 2, -34, kPanelWidth, 872));
    levels.NavPanel = panel.Require<UiRect>();
    // The tab reaches from -68 to 28 across the panel's left edge, so 68 units of it stay on the
    // screen while the panel is closed. It is added before the slab, which covers the rest.
    levels.NavBtn = AddIconButton(panel, "Levels", TopLeft(-20, 250, 96, 58), "map", kPanel);
    SceneObject& tab = levels.NavBtn->Object();
    SetSpot(tab.At("Icon"), Left(44, 0, 38, 38));
    levels.NavIcon = AddIcon(tab, "Arrow", Left(15, 0, 18, 18), "back");
    AddPanel(panel, "Slab", Whole(), {.color = kPanel, .radius = 26, .blocks = true});

    ScrollView& list =
        Hidden(AddScrollList(panel, "Level List", Left(kShownWidth / 2, 0, kShownWidth, 856), {.spacing = 0}));
    // With this off the content doesn't take its size from its rows, so the code that adds the
    // rows must set it.
    list.content->Object().Require<LayoutGroup>().fitsContent = false;
    levels.list = list;
    levels.NavContainer = list.content;
}
