/*
 * Draws a painting's card from the chapter data and pays out its reward. `Init` is the entry
 * point: it looks the image up by `chapterIndex` and `imageIndex`, draws pieces and reward, and
 * binds both buttons. Taking the reward starts a chain, from `TakeReward` through the first effect
 * to `Unveil`, then through the second effect back to `Init`, which draws the card again.
 */
#include "game/ui/menu/gallery/MainGalleryUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/audio/SoundManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/ChapterData.h"
#include "game/data/records/GalleryImage.h"
#include "game/data/records/GalleryImagePiece.h"
#include "game/ui/effects/OpenEffect.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/gallery/GalleryImagePopup.h"
#include "game/ui/menu/gallery/ImagePopupContainer.h"
#include "game/ui/menu/stages/StageObject.h"

namespace {

using Kestrow::GameDataManager;

void ShowInPopup(const GalleryImage& image) {
    ImagePopupContainer::Instance().MainGalleryImagePopup->ShowImage(image);
}

}  // namespace

void MainGalleryUI::Init() {
    // `Init` runs again after each reward, so the old handlers must go first or a tap would act
    // more than once. They are also gone if the chapter is missing or has no images.
    RewardBtn->onClick.Clear();
    InfoBtn->onClick.Clear();
    const auto chapter = GameDataManager::Instance().chapterData->GetChapterByID(chapterIndex);
    if (!chapter || chapter->galleryImageList.empty()) return;

    const std::shared_ptr<GalleryImage> image = chapter->galleryImageList.at(imageIndex);
    ShowPieces(*image);
    const bool paysCoins = image->rewardType == GalleryImage::REWARD_TYPE::COIN;
    RewardText->text = (paysCoins ? "<sprite=5>" : "<sprite=6>") + std::to_string(image->rewardAmount);
    ShowReward(image->IsComplete(), image->isRewardGot);
    // The handler holds shared pointers to the chapter and the image, so both outlive this call
    // for as long as the button keeps it.
    RewardBtn->onClick.Add(*this, [this, chapter, image] { TakeReward(*chapter, *image); });
    InfoBtn->onClick.Add(*this, [image] { ShowInPopup(*image); });
}

void MainGalleryUI::ShowPieces(const GalleryImage& image) {
    backgroundImage->sprite = Sprite::Load("Gallery/" + image.imagePath);
    // One that is wholly covered need not be decoded.
    backgroundImage->SetEnabled(std::ranges::any_of(image.pieceList, &GalleryImagePiece::isCollected));
    // Pieces and covers are matched by index, so there must be at least as many covers as pieces;
    // `at` throws otherwise. A collected piece has a transparent cover, a missing one an opaque
    // cover.
    for (size_t i = 0; i < image.pieceList.size(); ++i) {
        Image& cover = *pieceImageCover.at(i);
        cover.color = kWhite.WithAlpha(image.pieceList[i]->isCollected ? 0 : 1);
        cover.Object().Child(0).SetActive(false);
    }
}

// An incomplete painting shows neither panel and a button that can't be pressed. A complete one
// shows `NotRewardGotPanel` and a live button until the reward is taken, then `CompletePanel` and
// no button.
void MainGalleryUI::ShowReward(bool complete, bool taken) {
    NotRewardGotPanel->SetActive(complete && !taken);
    CompletePanel->SetActive(complete && taken);
    RewardBtn->Object().SetActive(!(complete && taken));
    RewardBtn->interactable = complete && !taken;
}

void MainGalleryUI::TakeReward(const Chapter& chapter, GalleryImage& image) {
    // Blocked before anything else, so that a second tap during the effect can't take the reward
    // twice.
    RewardBtn->interactable = false;
    EffectObj->Play({*this, [this] { Unveil(); }});
    GameDataManager::Instance().AddImageCollectReward(chapterIndex, image);
    for (const Ref<StageObject>& stage : MainUIController::Instance().StageObjects) {
        if (stage->id != chapterIndex) continue;
        // Counted after the reward call, so the stage's mark follows the state which that call
        // leaves behind.
        stage->NewPictureIndicator->SetActive(chapter.GetCompleteButNotRewardedImageCount() > 0);
    }
    ShowInPopup(image);
}

void MainGalleryUI::Unveil() {
    GalleryCover->Play({*this, [this] { Init(); }});
    GalleryCover->Object().Require<Image>().color = kWhite;
    // Both states are given outright here; `Init` reads them from the image again once the cover
    // effect calls back.
    ShowReward(true, true);
    PlaySound(&SoundManager::GalleryOpen, backgroundImage->Object().Position());
}
