/*
 * Builds the pause dialog and enters its parts in two components on the same root:
 * `PauseUIManager` gets the balances, switches and buttons, `PauseUIData` the two totals. The
 * labels for amounts are created without a text, so their values must be filled in through those
 * fields. The whole dialog starts hidden.
 */
#include "content/screens/common/MissionRows.h"
#include "content/screens/common/SoundSwitchRow.h"
#include "content/screens/run/RunScreens.h"
#include "content/widgets/Widgets.h"
#include "game/ui/run/PauseUIData.h"
#include "game/ui/run/PauseUIManager.h"

using namespace widgets;

namespace {

// Only the count is returned, as the caption never changes. Of the 52 units of height the caption
// keeps 52 - 2 - 30 = 20 at the top, and the count gets the 30 below.
Label& AddTotal(SceneObject& card, const char* name, float x, const char* icon, const char* key) {
    SceneObject& total = AddRect(card, name, Top(x, 334, 200, 52));
    AddIcon(total, "Icon", Left(28, 0, 42, 42), icon);
    AddLabel(total, "Caption", Inset(58, 2, 0, 30), {.key = key, .size = 15, .color = kMuted, .align = Align::Left});
    return AddLabel(total, "Count", Inset(58, 22, 0, 0), {.size = 24, .align = Align::Left});
}

}  // namespace

SceneObject& AddPauseScreen(SceneObject& canvas) {
    const Dialog dialog = AddDialog(canvas, "Pause Screen", {.size = {470, 566}, .y = 30, .titleKey = "pause.title"});
    SceneObject& card = dialog.card;
    auto& pause = Hidden(dialog.root).Add<PauseUIManager>();

    // The balances hang on the root, not on the card, so they keep to the top of the screen and
    // slide in on their own.
    SceneObject& balances = SlideIn(AddRow(dialog.root, "Balances", Top(0, 40, 520, 44), 14), {0, 60});
    pause.coinText = AddPill(balances, "Coins", Sized(180, 38), "coin");
    pause.jewelText = AddPill(balances, "Jewels", Sized(130, 38), "jewel");
    pause.keyText = AddPill(balances, "Keys", Sized(120, 38), "key");

    AddMissionRows(card, Top(0, 176, 426, kMissionRowsHeight), false);
    auto& totals = dialog.root.Add<PauseUIData>();
    totals.totalCompleteAchievement = AddTotal(card, "Missions Done", -106, "tasks", "pause.missions_done");
    totals.totalCollectStars = AddTotal(card, "Stars Earned", 112, "star", "pause.stars");

    const SoundSwitchRow switches = AddSoundSwitchRow(card, Top(0, 404, 426, 54));
    pause.musicBtn = switches.music.Object();
    pause.musicButton = switches.music;
    pause.sfxBtn = switches.sfx.Object();

    pause.ResumeBtn = AddButton(card, "Resume Btn", Bottom(0, 68, 320, 74), {.key = "pause.resume", .icon = "play"});
    // At 226 wide and 120 off centre, the two buttons span -233 to -7 and 7 to 233, which leaves a
    // gap of 14 and just fits the card's 470.
    pause.HomeBtn = AddButton(card, "Pause Home Btn", Bottom(-120, -66, 226, 66),
                              {.color = kWhite, .key = "pause.home", .icon = "home", .size = 24});
    pause.RestartBtn = AddButton(card, "Restart Btn", Bottom(120, -66, 226, 66),
                                 {.color = kWhite, .key = "pause.restart", .icon = "restart", .size = 24});
    return dialog.root;
}
