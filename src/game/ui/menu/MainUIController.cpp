/*
 * Builds the main menu's row of stage models from the game data and starts the chosen stage.
 * OnCreate copies the chapter and level lists and makes one model per level; OnStart then passes a
 * starting index to SetIndex. A position in chapterLevels is the index shared by models, selection
 * and play, while chapters and stage assets are reached through the level's chapterID. SetStage
 * records the selection that PlayStage and GetStageColor use later.
 */
#include "game/ui/menu/MainUIController.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/ChapterData.h"
#include "game/data/records/ChapterLevel.h"
#include "game/data/records/UserData.h"
#include "game/data/store/DataManager.h"
#include "game/progression/missions/AchievementManager.h"
#include "game/progression/missions/MissionQuest.h"
#include "game/ui/menu/MainUITransition.h"
#include "game/ui/menu/carousel/ScrollRectTransform.h"
#include "game/ui/menu/carousel/UIDotIndicator.h"
#include "game/ui/menu/gallery/MainGalleryUI.h"
#include "game/ui/menu/levels/LevelPanel.h"
#include "game/ui/menu/stages/LevelPlayBtn.h"
#include "game/ui/menu/stages/StageObject.h"
#include "game/ui/menu/unlocking/StageLockContainer.h"

namespace {

using Kestrow::GameDataManager;
using Kestrow::Achievement::AchievementManager;
using Kestrow::UI::LevelPlayBtn;

StageObject::State LookOf(const Chapter& chapter) {
    // Ownership is tested first, so the previous chapter is looked up only for a chapter that is
    // not purchased.
    if (chapter.isPurchased) return StageObject::State::PURCHASED;
    return Chapter::GetPrevChapter(chapter.chapterID)->IsClear() ? StageObject::State::UNLOCKED
                                                                 : StageObject::State::LOCKED;
}

}  // namespace

void MainUIController::OnCreate() {
    Singleton::OnCreate();
    uiTransition = Object().Get<MainUITransition>();
    const GameDataManager& data = GameDataManager::Instance();
    // Nothing can be built without chapter data, so the component removes itself before a list is
    // filled.
    if (!data.chapterData) return DestroyComponent();
    serverChapterList = data.chapterData->chapterList;
    chapterLevels = data.chapterLevels;
    baseY = spawnOrigin->LocalPosition().y;

    // The levels get their star counts before the buttons and models are made from them.
    CountStars();
    levelPanel->CreateButtons(chapterLevels);
    for (int index = 0; index < std::ssize(chapterLevels); ++index) CreateModel(index);
    // Takes a copy of the material, so that changes to this sky do not reach others that share the
    // original.
    BackImage->sky = std::make_shared<Material>(*BackImage->sky);
    TitleTextContainer->SetStages(serverChapterList, chapterLevels);
    DotIndicator->SetStages(serverChapterList, chapterLevels);
    LockContainer->SetChapterInfo(serverChapterList);
    LockContainer->SetChapterLevelInfo(chapterLevels);

    // The distance from the first model to the last: five levels spaced 10 apart give 40.
    scrollLength = spawnSpaceZ * static_cast<float>(chapterLevels.size() - 1);
    ChangeState(IDLE);
}

void MainUIController::OnStart() {
    if (chapterLevels.empty()) return;
    const int furthest = GameDataManager::Instance().userData()->optionalMaxLevel;
    // A stored level past the end falls back to the last one: 12 with ten levels gives 9. The list
    // must not be empty here, as the upper bound would then lie below the lower.
    SetIndex(std::clamp(furthest, 0, static_cast<int>(chapterLevels.size()) - 1));
}

void MainUIController::SetStage(LevelPlayBtn& stage, int idx) {
    selectedStageIdx = idx;
    currentStage = stage;
    stageBestScore->text = AmountText(GameDataManager::Instance().GetHighTotalScore(stage.chapterID));
    if (!ShowLeaderBoardBtn) return;
    // Without this the button would also keep the handlers of stages selected earlier. The new one
    // captures the id by value and so does not depend on `stage` staying alive.
    ShowLeaderBoardBtn->onClick.Clear();
    ShowLeaderBoardBtn->onClick.Add(*this,
                                    [id = stage.chapterID] { AchievementManager::Instance().OnClickLeaderBoard(id); });
}

bool MainUIController::IsPlayable(int idx) const {
    return ChapterOf(idx).isPurchased &&
           GameDataManager::Instance().GetCurrLevelIsUnlock(chapterLevels.at(idx)->LevleID);
}

void MainUIController::PlayStage() {
    // Asks for a purchased chapter and an unlocked level. The overload checks only the level and
    // leaves the purchase to its caller's flag.
    if (currentStage && IsPlayable(selectedStageIdx)) PlayStage(ChapterOf(selectedStageIdx), selectedStageIdx, true);
}

void MainUIController::PlayStage(const Chapter& chapter, int uiOrder, bool isPurchasedChapter) {
    GameDataManager& data = GameDataManager::Instance();
    if (!data.GetCurrLevelIsUnlock(chapterLevels.at(uiOrder)->LevleID)) return;
    // Level, chapter and achievements are set in turn before GotoLevel, so that they are in place
    // when it runs.
    data.SetCurrChapterLevel(uiOrder);
    if (isPurchasedChapter) {
        data.PlayPurchasedChapter(chapter.chapterID);
    } else {
        data.PlayNotPurchasedChapter(chapter.chapterID);
    }
    AchievementManager::Instance().LoadSelectedAchievementList();
    StageObjects.at(uiOrder)->PlayObject->Require<LevelPlayBtn>().GotoLevel();
}

Color MainUIController::GetStageColor(int colorIdx) const {
    return AssetOf(selectedStageIdx).ColorSets.at(colorIdx).color;
}

void MainUIController::UnlockIndicatorItem(int index) {
    DotIndicator->Unlock(index);
}

void MainUIController::SetGallery() {
    GalleryUI->SetActive(true);
    // Inactive cards are included, or those hidden at this moment would miss their Init.
    for (MainGalleryUI* card : GalleryImageParent->GetAllInChildren<MainGalleryUI>(Inactive::Include)) card->Init();
}

void MainUIController::BackToMain() {
    uiTransition->BackToMain();
}

void MainUIController::RefreshChapterNavigation() {
    levelPanel->RefreshChapterNavigation();
}

void MainUIController::CheckCurrentStage() {
    if (serverChapterList.empty()) return;
    uiTransition->Switch(ChapterOf(currentStageIdx).isPurchased ? MainUITransition::MAIN
                                                                : MainUITransition::NEED_PURCHASE);
    // The badge belongs to index 1, the second level in the row, whatever its chapter.
    uiTransition->ShowInfiniteBadge(currentStageIdx == 1);
}

void MainUIController::SetInteractiveUIButtons(bool isInteractive) {
    for (const Ref<Button>& button : {BoardShopBtn, CharacterShopBtn, SettingBtn}) button->interactable = isInteractive;
}

void MainUIController::CountStars() {
    for (const auto& level : chapterLevels) {
        level->stars = static_cast<int>(MissionQuest::Instance().GetMissData(level->LevleID).GetSatr().size());
    }
    // One save after the loop covers the stars of all levels.
    Kestrow::DataManager::SaveChapterLevel();
}

void MainUIController::CreateModel(int index) {
    SceneObject& model = AssetOf(index).modelPrefab.Instantiate({.parent = spawnContainer, .active = false});
    // Models stand in a line ahead of the origin: with a spacing of 10, index 3 is 30 away from
    // it.
    model.Place(
        {.position = spawnOrigin->LocalPosition() + kForward * (spawnSpaceZ * index), .rotation = {0, -twistY, 0}});
    auto& stage = model.Require<StageObject>();
    // OnCreate calls this with rising indexes, so entry i here belongs to level i. PlayStage and
    // Model rely on that match.
    StageObjects.push_back(stage);
    stageIndexs.push_back(index);
    std::ranges::copy(stage.GetFogMaterials(), std::back_inserter(fogMaterials));

    const Chapter& chapter = ChapterOf(index);
    stage.SetPurchased(LookOf(chapter));
    stage.SetChapterProgress(chapter, chapter.highDistance, static_cast<float>(chapter.goalDistance));
}

const Chapter& MainUIController::ChapterOf(int index) const {
    // Takes a position in chapterLevels, not a chapter id: the level found there names the
    // chapter, so several levels may lead to the same one.
    return *serverChapterList.at(chapterLevels.at(index)->chapterID);
}

const UIStageAsset::UIStage& MainUIController::AssetOf(int index) const {
    return stageAsset.stages.at(chapterLevels.at(index)->chapterID);
}

SceneObject& MainUIController::Model(int index) const {
    return StageObjects.at(index)->Object();
}

void MainUIController::SelectLevel(int index) const {
    GameDataManager& data = GameDataManager::Instance();
    // Selecting the level that is already selected leaves the data untouched.
    if (data.userData()->selectedLevelIndex != index) data.SetCurrChapterLevel(index);
}
