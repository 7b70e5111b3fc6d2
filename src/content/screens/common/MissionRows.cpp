/*
 * Builds the mission slots as a column of rows and gives each row's widgets to its
 * AchievementUIListItem. A row has two layers: the root with the vacant mark and the add button,
 * and over it the "Filled" panel with the mission itself. AddMissionSummary lays out the title,
 * bar and numbers in that panel and knows nothing of rows, so it fits other panels too.
 */
#include "content/screens/common/MissionRows.h"

#include "content/screens/common/ScreenClips.h"
#include "content/widgets/Widgets.h"
#include "engine/base/Format.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/progression/missions/AchievementUIListItem.h"

using namespace widgets;
using Kestrow::Achievement::AchievementManager;
using Kestrow::Achievement::AchievementUIListItem;

namespace {

// Three rows and two gaps make 3 * 72 + 2 * 8 = 232, which kMissionRowsHeight repeats in the
// header; change them together.
constexpr float kRowHeight = 72, kRowGap = 8;

AchievementUIListItem& AddMissionRow(SceneObject& list, float width, int slot, bool byVideo) {
    SceneObject& root = AddPanel(list, Format("Mission {0}", slot + 1), Sized(width, kRowHeight)).Object();
    auto& row = root.Add<AchievementUIListItem>();
    row.selectedAchievementIndex = slot;
    row.isSkipable = row.isAddable = byVideo;
    if (!byVideo) AddIcon(root, "Vacant", Mid(0, 0, 30, 30), "minus", kTrack);
    row.AddMissionBackground = AddButton(root, Format("Add Mission {0}", slot + 1), Inset(50, 10, 50, 16),
                                         {.color = kSun, .key = "mission.add", .icon = "video", .size = 20})
                                   .Object();

    SceneObject& panel = AddPanel(root, "Filled", Whole(), {.color = kInk}).Object();
    // With video the reward moves left to make room for the skip button, which spans 8 to 52 from
    // the right edge, while the difficulty label then spans 54 to 126. The summary's margin of 128
    // ends just beyond that.
    const float rewardX = byVideo ? 90 : 42;  // from the right
    const MissionSummary summary = AddMissionSummary(panel, kRowHeight, rewardX + 38);
    row.NormalBackground = panel;
    row.MissionText = summary.title;
    row.BackgroundProgress = summary.bar;
    row.ProgressKeyImage = summary.key;
    row.ProgressText = summary.progress;
    row.ProgressMaxText = summary.target;
    // The clip finds the check mark by its name "Image" under the bar, so that name must match the
    // one in AddMissionSummary. The mark stays at scale 0 for 0.3 seconds, then pops to full size.
    const AnimationClip tick =
        AnimationClip{.length = 0.7f}.UniformScale("Image", {{0, 0}, {0.3f, 0}, {0.7f, 1, Easing::OutBack}});
    screen_clips::AddRealTimeAnimator(summary.bar.Object(), screen_clips::OnTrigger("Play", tick));

    // Coin and jewel share one spot, so they would overlap if both were shown.
    const Spot currency = Right(rewardX + 24, 10, 22, 22);
    row.RewardCoinGO = AddIcon(panel, "Coin", currency, "coin").Object();
    row.RewardJewelGO = AddIcon(panel, "Jewel", currency, "jewel").Object();
    row.RewardText =
        AddLabel(panel, "Reward", Right(rewardX - 12, 10, 46, 24), {.size = 17, .color = kSun, .align = Align::Left});
    row.LevelText = AddLabel(panel, "Difficulty", Right(rewardX, -17, 72, 20), {.size = 14, .color = kWhite});
    // Made for both kinds of row, but at a rewardX of 42 it would lie over the reward, so there is
    // room for it only with video.
    row.SkipBtn = AddIconButton(panel, Format("Skip Mission {0}", slot + 1), Right(30, 2, 44, 44), "video", kSun);
    return row;
}

}  // namespace

MissionSummary AddMissionSummary(SceneObject& panel, float height, float rightMargin) {
    constexpr float kLeft = 56, kBarY = 15, kNumbersWidth = 92, kMarkX = 28;
    AddPanel(panel, "Disc", Left(kMarkX, 0, 38, 38), {.color = kWhite, .radius = kRound});
    Label& title = AddLabel(panel, "Title", Inset(kLeft, 4, rightMargin, 26),
                            {.size = 18, .color = kWhite, .align = Align::Left, .wrap = true});

    const float barRight = rightMargin + kNumbersWidth;
    // Stretches with the panel's width from kLeft to barRight. With a margin of 128, barRight is
    // 220; a panel 380 wide then gets a bar of 380 - 276 = 104, centred 82 left of the middle, so
    // from 56 to 160.
    const Spot barSpot{{(kLeft - barRight) / 2, kBarY}, {-kLeft - barRight, 9}, {0, 0}, {1, 0}};
    AddPanel(panel, "Track", barSpot, {.color = kWhite.WithAlpha(0.2f), .radius = kRound});
    Image& bar = AddPanel(panel, "Bar", barSpot, {.color = kWhite, .radius = kRound});
    bar.fill = Image::Fill::Horizontal;
    // A child of the bar, yet drawn on the disc: 28 - 56 moves it left to the disc's centre, and
    // for a height of 72 the 36 - 15 = 21 lifts it from the bar's line to the panel's middle.
    AddIcon(bar.Object(), "Image", Left(kMarkX - kLeft, height / 2 - kBarY, 24, 24), "check", kClear);

    const LabelStyle number{.size = 14, .color = kWhite, .align = Align::Right};
    Label& progress = AddLabel(panel, "Progress", BottomRight(rightMargin + 70, kBarY, 38, 20), number);
    Label& target = AddLabel(panel, "Target", BottomRight(rightMargin + 24, kBarY, 48, 20), number);
    // The progress is aligned right and ends just before the target begins, so with this one
    // aligned left the two numbers read as a pair.
    target.align = Align::Left;
    return {title, bar, AddIcon(panel, "Key", Left(kMarkX, 0, 28, 28), "key"), progress, target};
}

std::vector<Ref<AchievementUIListItem>> AddMissionRows(SceneObject& parent, const Spot& spot, bool byVideo) {
    SceneObject& list = AddColumn(parent, "Missions", spot, kRowGap);
    std::vector<Ref<AchievementUIListItem>> rows;
    for (int slot = 0; slot < AchievementManager::kSlotCount; ++slot) {
        // The width comes from the spot's own size, so the spot must have a fixed width and not
        // one stretched by its anchors. Position in the result equals the slot.
        rows.push_back(AddMissionRow(list, spot.size.x, slot, byVideo));
    }
    return rows;
}
