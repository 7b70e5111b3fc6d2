#pragma once

#include <memory>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

class Button;
class Label;
class OpenEffect;
struct BoardData;

/// Presents one board that the run has won.
class InGameUIRewardCanvas : public Component {
public:
    Ref<OpenEffect> Effect;
    Ref<SceneObject> RewardScreen;
    Ref<Label> BoardNameLabel;
    Ref<Button> OKButton;
    Ref<SceneObject> BoardSpawnTransform;

    /// `onFinish` runs once the player has confirmed, and may open it again.
    void Open(std::shared_ptr<BoardData> bd, Callback<> onFinish);
    void OpenBoardScreen();
    void Close();

    void OnFrame() override;

private:
    void ShowModel();

    Callback<> finishAction;
    std::shared_ptr<BoardData> board;
    Ref<SceneObject> model;
    bool isBoardRotating = false;
};
