#include "game/ui/menu/carousel/StageItemComp.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/core/language/LanguageManager.h"

void StageItemComp::Init(std::string text, int difficulty, bool newBadge, int level) {
    cityName = std::move(text);
    chapterDifficulty = difficulty;
    levelId = level;
    NewBadge->SetActive(newBadge);
    if (newBadge && difficulty == 0) {
        NewBadge->Require<Image>().sprite = InfiniteSprite;
        NewBadge->Require<UiRect>().SetSizeDelta(InfiniteSprite.size);
    }
    Draw();
}

void StageItemComp::OnEnable() {
    LanguageManager::LanguageChanged.Add(*this, [this] { Draw(); });
    if (levelId > 0) Draw();
}

void StageItemComp::OnDisable() {
    LanguageManager::LanguageChanged.Remove(*this);
}

void StageItemComp::Draw() {
    ShowHeading(levelId, chapterDifficulty);
    const int stars = ShowMissions(levelId).value_or(0);
    for (int i = 0; i < std::ssize(TopStart); ++i) TopStart[i]->SetActive(i < stars);
}
