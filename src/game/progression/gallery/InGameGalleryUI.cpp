/*
 * Shows a painting in place of the run's screen and uncovers the piece just found. Open swaps the
 * two, loads the picture, has CoverPieces black out what is still hidden, and picks the panels for
 * the reward's state. The new piece starts covered until the Reveal routine clears it, and Close
 * undoes the swap and the blur.
 */
#include "game/progression/gallery/InGameGalleryUI.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/audio/SoundManager.h"
#include "game/core/graphics/ViewBlur.h"
#include "game/data/records/GalleryImage.h"
#include "game/data/records/GalleryImagePiece.h"
#include "game/ui/run/GUIManager.h"

using Carrowen::Pathwright::GUIManager;

namespace {

constexpr float kRevealSeconds = 1.1f;

}  // namespace

void InGameGalleryUI::Open(const GalleryImage& parentImage, const GalleryImagePiece& piece,
                           Callback<> backBtnCallback) {
    GUIManager::Instance().InGameUIScreen->SetActive(false);
    panel->SetActive(true);
    SetViewBlur(true);
    backgroundImage->sprite = Sprite::Load("Gallery/" + parentImage.imagePath);
    CoverPieces(parentImage, piece);

    const bool jewels = parentImage.rewardType == GalleryImage::REWARD_TYPE::JEWEL;
    ImageReward->text = Format("{0}{1}", jewels ? "<sprite=6>" : "<sprite=5>", parentImage.rewardAmount);
    // The find that completes a painting says so, and where its reward is taken.
    const bool whole = parentImage.IsComplete();
    NotCompleted->SetActive(!whole);
    Completed->SetActive(whole);
    NotRewardGotPanel->SetActive(!whole);
    if (ClaimPanel) ClaimPanel->SetActive(whole && !parentImage.isRewardGot);
    RewardGotPanel->SetActive(whole && parentImage.isRewardGot);

    // Clearing first keeps a second Open from leaving the previous caller's callback on the
    // button.
    BackBtn->onClick.Clear();
    BackBtn->onClick.Add(*this, [this, backBtnCallback] {
        // The run's screen is back before the caller's callback runs.
        Close();
        backBtnCallback();
    });
}

void InGameGalleryUI::Close() {
    StopRoutines();  // a reveal under way would uncover a cell of the next painting
    GUIManager::Instance().InGameUIScreen->SetActive(true);
    SetViewBlur(false);
    panel->SetActive(false);
}

void InGameGalleryUI::CoverPieces(const GalleryImage& parentImage, const GalleryImagePiece& newPiece) {
    for (size_t i = 0; i < parentImage.pieceList.size(); ++i) {
        const GalleryImagePiece& piece = *parentImage.pieceList[i];
        const bool isNew = piece.isCollected && piece.pieceID == newPiece.pieceID;
        // There must be at least one cover for each piece, since `at` throws past the end.
        Image& cover = *pieceImageCover.at(i);
        SceneObject& cell = cover.Object();
        // A new piece is already collected but stays black here; Reveal clears it 1.1 seconds
        // later.
        cover.color = piece.isCollected && !isNew ? kClear : kBlack;
        cell.Child(0).SetActive(isNew);
        if (!isNew) continue;
        // The cell goes to the end of its siblings' order, which does not disturb pieceImageCover:
        // cover i still belongs to piece i.
        cell.SetSiblingIndex(cell.Parent()->ChildCount());
        if (Animator* animator = cell.GetInChildren<Animator>()) animator->SetTrigger("Play");
        StartRoutine(Reveal(cover));
    }
}

Routine InGameGalleryUI::Reveal(Ref<Image> cover) {
    co_await RealSeconds(kRevealSeconds);
    cover->color = kClear;
    PlaySound(&SoundManager::GalleryPiece, cover->Object().Position());
}
