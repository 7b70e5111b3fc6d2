/*
 * Puts the lottery together on one hidden panel that carries the `SkateboardDraw`, to which both
 * halves attach their parts. The award is added after the slot machine, so it lies over it.
 */
#include "content/screens/economy/draws/Lottery.h"

#include "content/screens/economy/draws/LotteryParts.h"
#include "content/widgets/Widgets.h"
#include "game/progression/draws/SkateboardDraw.h"

using namespace widgets;

SkateboardDraw& AddLottery(SceneObject& parent) {
    SceneObject& panel = Hidden(AddRect(parent, "Lottery"));
    auto& draw = panel.Add<SkateboardDraw>();
    FadeIn(AddBackdrop(panel, Rgb(0x4A35C8), kInk).Object());
    FadeIn(AddRays(panel, Mid(0, 20, 1000, 1000), kWhite.WithAlpha(0.3f)).Object());
    AddSlotMachine(panel, draw);
    AddLotteryAward(panel, draw);
    return draw;
}
