/*
 * Fills the parts that level cards share. A derived card sets `cityName`, then calls `ShowHeading`
 * for the texts and `ShowMissions` for the stars, which also tells it whether the level is open.
 */
#include "game/ui/common/StageCard.h"

#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "game/core/language/Tr.h"
#include "game/data/GameDataManager.h"
#include "game/progression/missions/MissionQuest.h"

using Kestrow::GameDataManager;

// A difficulty of 3 gives three marks; zero or less gives an empty text.
std::string StageCard::DifficultyMarks(int difficulty) {
    std::string marks;
    for (int i = 0; i < difficulty; ++i) marks += "<sprite=7>";
    return marks;
}

void StageCard::ShowHeading(int levelId, int difficulty) {
    const std::string nameKey = GameDataManager::replaceName(cityName);
    if (CityNameText) CityNameText->text = Tr(nameKey);
    // Tests the name key rather than the label's text, so the layout does not depend on the
    // language shown.
    if (CityNameText && nameKey.find("科技城") != std::string::npos) {
        LevelText->Frame().SetAnchoredPosition({0, 55});
        starback->SetAnchoredPosition({0, -145});
    }
    LevelText->text = Tr("第{0}关", levelId);
    if (DifficultyText) DifficultyText->text = DifficultyMarks(difficulty);
}

std::optional<int> StageCard::ShowMissions(int levelId) {
    const GameDataManager* data = GameDataManager::Existing();
    if (!data || !data->GetCurrLevelIsUnlock(levelId)) {
        HideMissions();
        return {};
    }
    // Each of the three lists needs an entry for every mission, since `at` throws on a missing
    // one.
    const std::vector<int>& missions = data->GetLevelTable(levelId)->taskIdArr;
    const std::vector<int> done = MissionQuest::Instance().GetMissData(levelId).GetSatr();
    for (size_t i = 0; i < missions.size(); ++i) {
        // With missions 4, 7, 9 and only 7 done, the second place shows its star and the other two
        // show their blanks.
        const bool earned = std::ranges::count(done, missions[i]) > 0;
        starList.at(i)->SetActive(earned);
        startextList.at(i)->SetActive(!earned);
        textList.at(i)->text = Tr(data->GetMissSurface(missions[i])->GetExplain());
    }
    // An open level with nothing done returns 0, which is distinct from the empty result of a
    // locked one.
    return static_cast<int>(done.size());
}

void StageCard::HideMissions() {
    starback->Object().SetActive(false);
    for (const auto& label : textList) label->text.clear();
    for (const auto& star : starList) star->SetActive(false);
    for (const auto& blank : startextList) blank->SetActive(false);
}
