/*
 * Builds the task page with its scrolling list, its tabs and the view that presents a won rider.
 * TaskSystemInterface on the page root is the hub: the builders store their widgets in its fields,
 * and the tabs and the OK button call its methods. Rows are not built along with the page.
 * BuildTaskRow is passed on as a prefab, and a row made by it carries its own OneTask, which takes
 * the clicks of that row.
 */
#include "content/screens/economy/Celebration.h"
#include "content/screens/economy/rewards/Rewards.h"
#include "content/screens/menu/MenuFrame.h"
#include "game/progression/shop/RockerAnimationScript.h"
#include "game/progression/tasks/OneTask.h"
#include "game/progression/tasks/TaskSystemInterface.h"
#include "game/progression/tasks/TaskSystemMessage.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/MainUITransition.h"
#include "game/ui/menu/input/BackButtonTarget.h"

using namespace widgets;

namespace {

// The two buttons stand one above the other, centred at 27 and -25 with a height of 44, which
// leaves a gap of 8. The lock and the tick share one spot of 56 in the middle and so overlap both
// buttons. Nothing is hidden here: all four objects are stored in the task, which has to choose
// what shows.
void AddTaskControls(SceneObject& card, OneTask& task) {
    constexpr float kFromRight = 76;
    Button& receive = AddButton(card, "Receive", Right(kFromRight, 27, 124, 44), {.key = "rewards.take"});
    receive.onClick.Add(task, [&task] { task.Receive(); });
    task.receiveBtn = Pulse(receive.Object(), 0.04f);
    Button& twice = AddButton(card, "Double", Right(kFromRight, -25, 124, 44),
                              {.color = kSun, .text = "×2", .icon = "video", .size = 22});
    twice.onClick.Add(task, [&task] { task.DoubleReceive(); });
    task.doubleReceiveBtn = twice.Object();

    const Spot mark = Right(kFromRight, 0, 56, 56);
    task.taskLock = AddPanel(card, "Lock", mark, {.radius = kRound}).Object();
    AddIcon(*task.taskLock, "Icon", Whole(13), "lock", Rgb(0x9AA7CC));
    task.completedImage = PopIn(AddPanel(card, "Completed", mark, {.color = kTeal, .radius = kRound}).Object(), 0.1f);
    AddIcon(*task.completedImage, "Icon", Whole(11), "check");
}

// The row itself keeps a fixed size for the list, and only the card inside it slides in. OneTask
// sits on the row, not on the card.
void BuildTaskRow(SceneObject& row) {
    SetSpot(row, Sized(504, 116));
    SceneObject& card =
        SlideIn(AddPanel(row, "Card", Whole(), {.color = kWhite, .radius = 22, .lip = 5}).Object(), {36, 0});
    auto& task = row.Add<OneTask>();

    SceneObject& well = AddPanel(card, "Reward", Left(58, 0, 92, 92), {.color = Rgb(0xFFF3D1)}).Object();
    task.rewardGame = AddIcon(well, "Icon", Mid(0, 4, 68, 68), "coin_pack_small");
    // The icon above starts with the same picture as the first entry here.
    task.rewardImageList = {Picture("coin_pack_small"), Picture("slot_machine"), Picture("riders")};
    task.CoinNumberText = AddHeadline(well, "Amount", Bottom(0, 14, 90, 26), {.size = 18, .outline = 2.5f});

    task.taskDescribeText =
        AddLabel(card, "Description", Left(236, 20, 236, 56), {.size = 20, .align = Align::Left, .wrap = true});
    task.progressBar = AddBar(card, "Bar", Left(236, -28, 236, 26), {.color = kSun});
    // The text is a child of the bar, so it stays on the bar wherever that is placed.
    task.taskSpeedText = AddLabel(task.progressBar->Object(), "Progress", Inset(8, 0, 8, 0), {.size = 16});
    AddTaskControls(card, task);
}

// The two looks of one tab, as references to scene objects. It only carries them from AddTaskTab
// to the fields of the panel and is not kept.
struct TaskTab {
    SceneObject& selection;
    SceneObject& button;
};

// Puts a button and a panel with the same caption on the same spot: the panel is the look of the
// open tab, the button that of a closed one. Both are returned hidden, so a tab stays invisible
// until one of them is shown. Because show is a pointer to a member function, one helper serves
// tabs that call different methods.
TaskTab AddTaskTab(SceneObject& bar, const std::string& name, float x, const std::string& key, const std::string& icon,
                   TaskSystemInterface& panel, void (TaskSystemInterface::*show)()) {
    const Spot spot = Mid(x, 2, 242, 48);
    Button& button = MakeButton(AddRect(bar, name, spot));
    AddLabel(button.Object(), "Caption", Inset(10, 0, 10, 0), {.key = key, .size = 21, .color = kWhite, .icon = icon});
    // The member pointer is copied, as the parameter is gone by the time of a click, while panel
    // is held by reference and must outlive the callback.
    button.onClick.Add(panel, [&panel, show] { (panel.*show)(); });
    SceneObject& selection = AddPanel(bar, name + " Shown", spot, {.color = kWhite, .radius = 18, .lip = 4}).Object();
    AddCaption(selection, "Caption", {.key = key, .size = 21, .icon = icon});
    return {Hidden(PopIn(selection)), Hidden(button.Object())};
}

void AddTaskTabs(SceneObject& body, TaskSystemInterface& panel) {
    using Panel = TaskSystemInterface;
    SceneObject& bar = AddPanel(body, "Tabs", Top(0, 42, 504, 64), {.color = kGlass, .radius = 24}).Object();
    // Novice and daily share the left place at -124, so just one of them should be visible at a
    // time; achievements have the right place to themselves. With a width of 242 the places run
    // from -245 to -3 and from 3 to 245, inside the bar of 504.
    const TaskTab novice = AddTaskTab(bar, "Novice Tab", -124, "rewards.novice", "flag", panel, &Panel::NoviceTask);
    const TaskTab daily = AddTaskTab(bar, "Daily Tab", -124, "rewards.daily", "calendar", panel, &Panel::DailyTask);
    const TaskTab feats =
        AddTaskTab(bar, "Achievement Tab", 124, "rewards.achievements", "trophy", panel, &Panel::AchievementTask);
    panel.noviceTaskSelection = novice.selection;
    panel.noviceTaskButton = novice.button;
    panel.dailyTaskSelection = daily.selection;
    panel.dailyTaskButton = daily.button;
    panel.achievementSelection = feats.selection;
    panel.achievementButton = feats.button;
}

/// The rider leaps in from below.
AnimatorController RiderEntrance(const std::string& state) {
    // The scale reaches 1 at 0.5 s. The offset starts 160 below, shoots up to 50 above at 0.35 s
    // and bounces to rest at 0.8 s, which is also the length of the clip; a later key would need a
    // longer clip.
    const AnimationClip leap =
        AnimationClip{.length = 0.8f}
            .UniformScale("", {{0, 0.1f}, {0.5f, 1, Easing::OutBack}})
            .Offset("", {{0, {0, -160, 0}}, {0.35f, {0, 50, 0}, Easing::OutQuad}, {0.8f, kZero, Easing::OutBounce}});
    // No transition joins the two states, so the entrance has to be started by its name.
    return {.states = {{.name = RockerAnimationScript::kRestState}, {state, leap}}};
}

void AddRiderUnlock(SceneObject& parent, TaskSystemInterface& panel) {
    SceneObject& root = Hidden(AddRect(parent, "Rider Unlock"));
    FadeIn(AddBackdrop(root, Rgb(0x3B2A9E), Rgb(0xB487F5)).Object());
    PopIn(AddRays(root, Mid(0, 30, 700, 700), Rgb(0xFFE699)).Object());
    AddPanel(root, "Shadow", Mid(0, -168, 220, 30), {.color = kInk.WithAlpha(0.25f), .radius = kRound});
    SceneObject& stage = AddRect(root, "Stage", Mid(0, 30, 340, 400));
    panel.characterUnlockModel = AddModelView(stage, "Model", Whole());
    panel.characterUnlockModel->holder->SetLocalEuler({-6, 0, 0});
    panel.characterUnlockAnimation = stage.Add<RockerAnimationScript>();
    panel.characterUnlockAnimation->animationClip = "Entrance";
    // The state takes its name from the script's animationClip, so the two cannot drift apart. The
    // clip name must therefore be set before the animator is made.
    stage.Add<Animator>(RiderEntrance(panel.characterUnlockAnimation->animationClip));
    AddTwinkles(root, Mid(0, 30, 400, 420));
    AddConfetti(root, Mid(0, -60, 0, 0));

    // The pop goes to the parent of the returned object, so that the whole ribbon grows and not
    // just the part inside it.
    PopIn(*AddRibbon(root, "Ribbon", Top(0, 150, 350, 72), "rewards.new_rider", kSun).Object().Parent(), 0.15f);
    panel.characterUnlockName = AddHeadline(root, "Name", Bottom(0, 236, 440, 70), {.size = 52});
    PopIn(panel.characterUnlockName->Object(), 0.5f);
    Button& ok = AddButton(root, "Rider Unlock OK", Bottom(0, 126, 280, 72), {.key = "OK", .icon = "check"});
    PopIn(ok.Object(), 0.7f);
    ok.onClick.Add(panel, [&panel] { panel.CloseUnlock(); });
    root.Add<BackButtonTarget>(ok);
    panel.characterUnlock = root;
}

}  // namespace

void AddTaskPage(const MenuFrame& frame) {
    const MenuPage page = AddOverlayPage(frame, "Task Page", MainUITransition::TASK_SYSTEM, "menu.tasks");
    page.root.Add<TaskSystemMessage>();
    auto& panel = page.root.Add<TaskSystemInterface>();
    // Disabled before its fields are filled below, so that it does not run on a half-built page.
    // Nothing in this function enables it again.
    panel.SetEnabled(false);
    panel.OneTaskPrefab = {"Task", BuildTaskRow};
    panel.Content =
        AddScrollList(page.body, "Task List", Inset(0, 82, 0, 0), {.spacing = 15, .padding = 12}).content->Object();
    AddTaskTabs(page.body, panel);
    // The unlock view hangs under the modal layer, not under the page body, although the panel of
    // the page controls it.
    AddRiderUnlock(frame.modals, panel);
    frame.menu.taskSystem = page.root;
}
