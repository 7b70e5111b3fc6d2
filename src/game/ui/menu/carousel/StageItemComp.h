#pragma once

#include "engine/render/Texture.h"
#include "game/ui/common/StageCard.h"

/// A stage's title card in the menu.
class StageItemComp : public StageCard {
public:
    Sprite InfiniteSprite;                   // the badge of a chapter without a difficulty
    std::vector<Ref<SceneObject>> TopStart;  // the headline's stars

    void Init(std::string text, int difficulty, bool newBadge, int level);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// In the present language.
    void Draw();

    int chapterDifficulty = 0;
    int levelId = 0;
};
