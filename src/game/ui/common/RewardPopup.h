#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Label;
class ModelView;
struct AdBoxReward;

/// Shows one reward of a box as a model with a title: a board, else a rider, else coins, else jewels.
class RewardPopup : public Component {
public:
    Template GoldPrefab;
    Template GemPrefab;
    Ref<SceneObject> ModelContainer;
    Ref<SceneObject> ownObject;
    Ref<ModelView> cve;
    Ref<Label> TitleText;

    void ShowPopup(const AdBoxReward& rInfo);
    void Close();
};
