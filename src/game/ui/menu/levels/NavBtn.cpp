/*
 * Draws a level's button and binds its tap. `SetChapterLevel` must come before `RefreshUI`, which
 * picks what to draw: without a chapter the training base, otherwise the level with its stars.
 * Both ways end in `ShowFace` for the locked or open look and in `Bind` for the tap. A tap on a
 * level selects it in the main menu and works the level panel's own toggle.
 */
#include "game/ui/menu/levels/NavBtn.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "game/core/language/Tr.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/ChapterLevel.h"
#include "game/progression/missions/LevelStarsTool.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/levels/LevelPanel.h"
#include "game/ui/tutorial/Tutorial.h"

namespace {

using Kestrow::GameDataManager;

constexpr Color kEarnedStar = Rgb(0xFFD21F);
constexpr Color kGray{0.5f, 0.5f, 0.5f};

}  // namespace

void NavBtn::SetChapterLevel(std::shared_ptr<ChapterLevel> stage) {
    level = std::move(stage);
    // Looked up by the level's chapter ID, so `level` must be set and not null by now.
    chapter = GameDataManager::Instance().GetChapterByID(level->chapterID);
    ChapterBtn->Object().name = Format("Level {0}", level->LevleID);
}

void NavBtn::SetTransform(SceneObject& navContainer) {
    Object().SetParent(&navContainer, Keep::Local);
    // Each new button goes in front of the earlier ones, which is what reverses the list for
    // `LevelPanel`.
    Object().SetSiblingIndex(0);
    Object().Place({});
}

void NavBtn::RefreshUI() {
    // A missing chapter is a valid state, so it is handled before the checks on the table and the
    // level.
    if (!chapter) return RefreshBasecampBtn();
    if (GameDataManager::Instance().chapterLevels.empty()) return;
    if (!level) return Log::Info("the level is null ");

    // Any star at all opens the button; how many there are matters only to `levelStarsTool`.
    const bool starred = level->stars > 0;
    ChapterNameText->text = Tr("第{0}关", level->LevleID);
    ChapterIndexText->text = starred ? "" : std::to_string(level->LevleID);
    ChapterIndexText->color = kWhite;
    TotalProgressText->text.clear();
    levelStarsTool->ChangeStarColor(level->stars, kEarnedStar);
    ProgressSlider->Object().SetActive(true);
    ProgressSlider->SetValue(1);
    ProgressSlider->handle->Object().SetActive(starred);
    ChapterIcon->Object().SetActive(false);
    ShowFace(purchasedSprite, starred);
    // An endless chapter replaces the face chosen just above: it opens when the chapter before it
    // is clear, whatever its own stars are.
    if (chapter->isInfinityMode) {
        const bool reached = Chapter::GetPrevChapter(chapter->chapterID)->IsClear();
        ShowFace(reached ? unpurchasedSprite : purchasedSprite, reached);
    }
    Bind([this] { JumpToLevel(); });
}

void NavBtn::RefreshBasecampBtn() {
    ChapterNameText->text = Tr("训练基地");
    ChapterIndexText->text = "0";
    ChapterIndexText->color = kGray;
    ChapterIcon->sprite = chapterIcons.at(0);
    ChapterIcon->Object().SetActive(true);
    ShowFace(purchasedSprite, true);
    Bind([] { GameDataManager::Instance().LoadTutorialScene(); });
}

void NavBtn::ShowFace(const Sprite& sprite, bool open) {
    ButtonImg->sprite = sprite;
    // Closed buttons are tinted black and show the lock in place of the index text.
    ButtonImg->color = open ? kWhite : kBlack;
    ChapterIndexText->Object().SetActive(open);
    LockIcon->Object().SetActive(!open);
}

void NavBtn::Bind(std::function<void()> tap) {
    // `RefreshUI` runs many times on the same button; without this each run would add another tap.
    // Handlers of other owners stay.
    ChapterBtn->onClick.Remove(*this);
    ChapterBtn->onClick.Add(*this, std::move(tap));
}

void NavBtn::JumpToLevel() {
    // Choosing a level by hand ends the tutorials that are still open.
    if (!Tutorial::IsAllComplete()) Tutorial::SetAllComplete();
    Log::Info(Format("点击关卡：{0}", level->LevleID));
    MainUIController& menu = MainUIController::Instance();
    // Its place in the table, which its ID is not once a level is retired, moved or inserted.
    const auto& levels = GameDataManager::Instance().chapterLevels;
    // The search compares pointers, so `level` must be the very object held in the table. If it is
    // the fifth entry, the index is 4, whatever its ID.
    menu.SetIndex(static_cast<int>(std::ranges::find(levels, level) - levels.begin()));
    // The panel is open when its buttons can be tapped, so this toggle closes it.
    menu.levelPanel->OnClickNavBtn();
}
