#include "game/ui/common/LoadingStageTitle.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/core/language/Tr.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/UserData.h"
#include "game/progression/missions/MissionQuest.h"

namespace {

using Kestrow::GameDataManager;

constexpr Color kEarnedStar{1, 0.92f, 0.016f};

}  // namespace

std::string LoadingStageTitle::DifficultyMarks(int difficulty) {
    std::string marks;
    for (int i = 0; i < difficulty; ++i) marks += "<sprite=7>";
    return marks;
}

void LoadingStageTitle::Init() {
    const auto level = GameDataManager::CurrentOrFirstLevel();
    ShowHeading(*level);
    const GameDataManager* data = GameDataManager::Existing();
    if (data && data->GetCurrLevelIsUnlock(level->LevleID)) {
        ShowMissions(level->LevleID);
    } else {
        HideMissions();
    }
}

void LoadingStageTitle::ShowHeading(const ChapterLevel& level) {
    cityName = level.chapterName;
    const std::string nameKey = GameDataManager::replaceName(cityName);
    if (CityNameText) CityNameText->text = Tr(nameKey);
    if (CityNameText && nameKey.find("科技城") != std::string::npos) {
        LevelText->Object().Require<UiRect>().SetAnchoredPosition({0, 55});
        starback->SetAnchoredPosition({0, -145});
    }
    LevelText->text = Tr("第{0}关", level.LevleID);
    if (NewBadge) NewBadge->SetActive(false);

    const GameDataManager* data = GameDataManager::Existing();
    if (!data) return;
    Log::Info(Format("levelID:{0},selectID:{1}", level.LevleID, data->userData()->selectedLevelIndex));
    if (DifficultyText) DifficultyText->text = DifficultyMarks(data->GetChapterByID(level.chapterID)->difficulty);
}

void LoadingStageTitle::ShowMissions(int levelId) {
    const GameDataManager& data = GameDataManager::Instance();
    const std::vector<int>& missions = data.GetLevelTable(levelId)->taskIdArr;
    const std::vector<int> done = MissionQuest::Instance().GetMissData(levelId).GetSatr();
    for (size_t i = 0; i < missions.size(); ++i) {
        const bool earned = std::ranges::count(done, missions[i]) > 0;
        starList.at(i)->SetActive(earned);
        startextList.at(i)->SetActive(!earned);
        textList.at(i)->text = Tr(data.GetMissSurface(missions[i])->explain);
    }
    for (size_t i = 0; i < TopStart.size(); ++i) {
        TopStart[i]->Object().SetActive(true);
        TopStart[i]->color = i < done.size() ? kEarnedStar : kWhite;
    }
}

void LoadingStageTitle::HideMissions() {
    starback->Object().SetActive(false);
    for (const auto& label : textList) label->text.clear();
    for (const auto& star : starList) star->SetActive(false);
    for (const auto& blank : startextList) blank->SetActive(false);
}
