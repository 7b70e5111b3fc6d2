#pragma once

#include "engine/scene/Component.h"

class ModelView;
class UIItemEffector;
struct BoardData;

/// Shows the equipped board, turning, on the board shop's button.
class MainBoardBtn : public Component {
public:
    Ref<UIItemEffector> ItemEffector;
    Ref<ModelView> ModelViewer;
    Ref<SceneObject> ModelContainer;

    void ChangeBoardData(const BoardData& bd);

    void OnFrame() override;

private:
    int lastSelectedIndex = -1;
};
