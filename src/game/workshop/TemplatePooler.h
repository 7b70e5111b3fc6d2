#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/run/track/ObjectPooler.h"

/// Hands a spawner copies of its templates, which take turns. It grows as needed.
class TemplatePooler : public Carrowen::Tools::ObjectPooler {
public:
    std::vector<Template> templates;

    using ObjectPooler::GetPooledGameObject;
    SceneObject* GetPooledGameObject() override;

private:
    std::vector<std::vector<Ref<SceneObject>>> copies;  // by template
    size_t served = 0;
};
