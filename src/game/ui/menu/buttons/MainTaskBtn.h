#pragma once

#include "engine/scene/SceneObject.h"

/// Opens the task panel.
class MainTaskBtn : public Component {
public:
    Ref<SceneObject> taskSystemGameObject;

    void OpenGame() { taskSystemGameObject->SetActive(true); }
};
