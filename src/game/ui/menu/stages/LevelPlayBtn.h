#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Kestrow::UI {

/// A scene, by its name.
struct SceneField {
    std::string m_SceneName;

    const std::string& SceneName() const { return m_SceneName; }
    operator const std::string&() const { return m_SceneName; }
};

/// Marks a part of a stage model that leads to its chapter.
class LevelPlayBtn : public Component {
public:
    int chapterID = 0;
    SceneField sceneName;

    /// Loads the chapter for the selected level.
    void GotoLevel();
};

}  // namespace Kestrow::UI
