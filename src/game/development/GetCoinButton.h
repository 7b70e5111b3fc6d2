#pragma once

#include "game/data/DataManagerAccessClassParent.h"

class Image;
class Label;
class TopStatus;

/// Credits test coins, and then makes the developer wait before the next press.
class GetCoinButton : public Kestrow::DataManagerAccessClassParent {
public:
    int CoinMount = 10000;
    int WaitSecond = 1;
    Ref<TopStatus> TopStatusUI;
    Ref<SceneObject> WaitButton;
    Ref<SceneObject> RewardButton;
    Ref<Image> WaitProgressImage;
    Ref<Label> WaitCoinText;
    Ref<Label> WaitTimeText;
    Ref<Label> RewardCoinText;

    void ChangeButton(bool waiting);
    void GetCoin();

    void OnStart() override;
    void OnFrame() override;

private:
    float elapsedTime = 0;
    bool isWaiting = true;
};
