#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/data/records/AdBox.h"

class AdboxContainer;
class Label;
class ModelView;

/// Shows the current reward box as a model, and counts its waiting time down.
class ADBoxDisplay : public Component {
public:
    enum class Progress { New, Progressing, Completed, Empty, Opening };

    Progress currProgress = Progress::New;
    Ref<ModelView> ModelViewer;
    Ref<SceneObject> ModelContainer;
    Ref<Label> TimeText;
    std::array<Template, AdBox::kTypeCount> BoxPrefabs;

    /// Shows whichever box is the current one now, or none.
    void CreateCurrentAdBox();
    virtual SceneObject& CreateCurrentSelectedBox(int type);
    void DestroyCurrentSelectedBox();
    virtual void Switch(Progress newProgress);

    void OnEnable() override { CreateCurrentAdBox(); }
    void OnFrame() override;

protected:
    Ref<AdboxContainer> currAdboxModel;
    Ref<SceneObject> currentSelectedBoxObject;
    float percent = 0;  // the share of the waiting time that has passed

private:
    void ShowTimeLeft(const AdBox& box);
};
