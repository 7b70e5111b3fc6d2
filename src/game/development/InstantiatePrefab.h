#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class Label;

/// Creates rows of copies, to see how many the game bears. The first label below it shows their count.
class InstantiatePrefab : public Component {
public:
    Template Prefab;
    Vec3 CreatePosition = kZero;
    int HowMany = 0;

    void CreatePrefab();
    void Clear();

    void OnCreate() override;

private:
    void ShowCount();

    std::vector<Ref<SceneObject>> instanceList;
    Ref<Label> text;
};
