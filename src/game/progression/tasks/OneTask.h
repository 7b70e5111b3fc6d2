#pragma once

#include <array>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "game/data/tables/CumulativeAchievements.h"

class Image;
class Label;
class Slider;

/// One row of the task panel.
class OneTask : public Component {
public:
    Ref<Label> taskDescribeText;
    Ref<Label> taskSpeedText;  // the progress
    Ref<Slider> progressBar;
    Ref<Label> CoinNumberText;
    Ref<SceneObject> doubleReceiveBtn, receiveBtn, taskLock, completedImage;
    Ref<Image> rewardGame;
    std::array<Sprite, 3> rewardImageList;  // by `awardType`, less one

    void SetData(const CumulativeAchievements& task, bool isvideo);
    /// Off shows the task as taken.
    void SetBtnDisplay(bool open);
    static std::string GetAwardCoin(int coins);
    void Receive();
    /// Pays twice the coins for a video.
    void DoubleReceive();
    void Destroy();

private:
    void GrantReward() const;
    /// Stores that the task is taken. The panel then replaces this row.
    /// A daily task is marked on that local date.
    void MarkTaken(const std::string& date);

    CumulativeAchievements taskData;
};
