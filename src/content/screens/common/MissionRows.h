#pragma once

#include <vector>

#include "content/widgets/Frames.h"

class Image;
class Label;

namespace Kestrow::Achievement {
class AchievementUIListItem;
}

/// The title and the progress of a mission, for a dark panel.
struct MissionSummary {
    Label& title;
    Image& bar;
    Image& key;
    Label& progress;
    Label& target;
};

/// Fills a panel of that height, but for `rightMargin`.
MissionSummary AddMissionSummary(SceneObject& panel, float height, float rightMargin);

/// The height that the three rows take.
inline constexpr float kMissionRowsHeight = 232;

/// The three mission slots, for a spot at least 380 wide. With `byVideo` they offer to skip and to add a mission,
/// through the buttons "Skip Mission 1" to 3 and "Add Mission 1" to 3.
std::vector<Ref<Kestrow::Achievement::AchievementUIListItem>> AddMissionRows(SceneObject& parent,
                                                                             const widgets::Spot& spot, bool byVideo);
