#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/run/theme/ColorSet.h"

/// How the chapters look in the menu.
struct UIStageAsset {
    struct UIStage {
        std::string name;
        Template modelPrefab;  // with a `StageObject`
        Color fogColor;
        Gradient backGradient;  // key 0 is the background's top, key 1 its bottom
        std::vector<ColorSet> ColorSets;
    };

    std::vector<UIStage> stages;  // in display order
};

struct UIBoardAsset {
    std::vector<Template> BoardPrefabs;
};
