/*
 * Drives one chapter's model in the menu: its signs, progress flag, picture frames, reward board,
 * purchase turn and the parts beside it. `SetChapterProgress` works out one ratio and hands it on,
 * so flag, text and completion particles agree. `SetPurchased` and `SetChapterProgress` both
 * switch the progress flag, so the later call decides whether it shows. The purchase turn and the
 * sideways slides run over many frames as routines tied to this component.
 */
#include "game/ui/menu/stages/StageObject.h"

#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/math/Easing.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "game/core/text/NumberTexts.h"
#include "game/data/GameDataManager.h"
#include "game/data/records/BoardData.h"
#include "game/data/records/Chapter.h"
#include "game/data/records/ChapterData.h"
#include "game/data/records/GalleryImage.h"
#include "game/data/records/GalleryImagePiece.h"
#include "game/player/effects/Board.h"

void StageObject::SetPurchased(State state) {
    // All three signs go dark in whatever state; the state decides only about the flag and its
    // text.
    for (const Ref<SceneObject>& sign : {LockObject, PlayObject, GalleryObject}) sign->SetActive(false);
    ProgressText->Object().SetActive(false);
    if (ProgressFlagText) ProgressFlagText->Object().SetActive(state != State::LOCKED);
    // A locked stage leaves the flag as it was rather than hiding it.
    if (state != State::LOCKED) ProgressFlag->SetActive(true);
    ProgressFlag->Parent()->SetLocalEuler({0, 180, 270});
}

void StageObject::SetChapterProgress(const Chapter& ch, float highDistance, float completeDistance) {
    // An endless chapter is not capped: 1500 of 1000 gives 1.5, where another chapter stops at 1.
    // `completeDistance` must be above zero.
    const float ratio =
        (ch.isInfinityMode ? highDistance : std::min(highDistance, completeDistance)) / completeDistance;
    ShowDistance(ch, ratio);
    const bool allFound = ShowPictures(ch);
    ProgressCompleteParticle->SetActive(ratio >= 1 && allFound);
    ShowRewardBoard(ch);
}

std::vector<MaterialPtr> StageObject::GetFogMaterials() const {
    std::vector<MaterialPtr> materials;
    for (const Ref<MeshRenderer>& renderer : fogObjectRenderer) {
        // Comes before the read, so that the material handed out is this model's own and tinting
        // it leaves other models alone. The list keeps the order of `fogObjectRenderer`.
        renderer->OwnMaterial();
        materials.push_back(renderer->materials.front());
    }
    return materials;
}

void StageObject::PlayPurchaseAnim(AnimFinishAction finishAction, AnimFinishIndicator finishIndicator) {
    Scheduler::Run(*this, PurchaseAnim(std::move(finishAction), std::move(finishIndicator)));
}

Routine StageObject::PurchaseAnim(AnimFinishAction finishAction, AnimFinishIndicator finishIndicator) {
    bool changed = false;
    for (float elapsed = 0; elapsed < RotationTime; elapsed += Time::Delta()) {
        Object().SetLocalEuler({0, 360 * Eased(Easing::InOutSine, elapsed / RotationTime), 0});
        // The exchange lets the look change in one frame only, the first of the loop at or past 1
        // second of the 2.
        if (elapsed >= RotationTime / 2 && !std::exchange(changed, true)) SetPurchased(State::PURCHASED);
        co_await NextFrame{};
    }
    // The last frame of the loop stops short of a full turn, so the rotation is set exactly before
    // the callbacks run.
    Object().SetLocalRotation(kNoRotation);
    finishAction();
    finishIndicator(Kestrow::GameDataManager::Instance().chapterData->GetUIOrderIndexByID(id));
}

void StageObject::StepAside(bool aside) {
    // A repeated request leaves a slide that is under way alone.
    if (std::exchange(steppedAside, aside) == aside) return;
    asideBy.resize(besideIsland.size());
    slides.resize(besideIsland.size());
    for (size_t i = 0; i < besideIsland.size(); ++i) {
        // Taking off the offset gives the resting side even in mid-slide: a part at -3.5 that has
        // been moved by -1.5 rests at -2, so it goes to -3.
        const float outwards = besideIsland[i]->LocalPosition().x - asideBy[i] < 0 ? -AsideReach : AsideReach;
        // The old slide must end first, or two would write the same offset.
        slides[i].Stop();
        slides[i] = Tween::Value(*this, asideBy[i], aside ? outwards : 0,
                                 {.easing = aside ? Easing::InCubic : Easing::OutCubic}, [this, i](float by) {
                                     SceneObject& part = *besideIsland[i];
                                     // Moves by the difference only: from -1.5 to -1.8 shifts the
                                     // part by -0.3.
                                     part.SetLocalPosition(part.LocalPosition() + kRight * (by - asideBy[i]));
                                     asideBy[i] = by;
                                 });
    }
}

void StageObject::ShowDistance(const Chapter& chapter, float ratio) {
    if (chapter.isInfinityMode) {
        ProgressText->text = AmountText(static_cast<int64_t>(chapter.highScore));
    } else {
        // The cast cuts the fraction off, so 0.996 reads 99%, not 100%.
        ProgressText->text = Format("{0}%", static_cast<int>(ratio * 100));
        if (ProgressFlagText) ProgressFlagText->text = ProgressText->text;
    }
    Vec3 position = ProgressFlag->LocalPosition();
    // Halfway, at 0.5, the flag stands at x = -7.959.
    position.x = Lerp(percent0XPosition, percent100XPosition, ratio);
    ProgressFlag->SetLocalPosition(position);
    ProgressFlag->SetActive(ratio != 0);
}

bool StageObject::ShowPictures(const Chapter& chapter) {
    const std::array frames{Picture1, Picture2, Picture3};
    int found = 0, total = 0;
    for (size_t i = 0; i < chapter.galleryImageList.size(); ++i) {
        const GalleryImage& image = *chapter.galleryImageList[i];
        // `at` throws for a fourth picture, as there are three frames.
        frames.at(i)->SetActive(image.IsComplete());
        found += std::ranges::count(image.pieceList, true, &GalleryImagePiece::isCollected);
        total += std::ssize(image.pieceList);
    }
    PictureProgressText->text = Format("{0}/{1}", found, total);
    NewPictureIndicator->SetActive(chapter.GetCompleteButNotRewardedImageCount() > 0);
    // A chapter without pieces gives 0 == 0 and counts as all found.
    return found == total;
}

void StageObject::ShowRewardBoard(const Chapter& chapter) {
    const auto previous = Chapter::GetPrevChapter(chapter.chapterID);
    // Until the chapter before this one is cleared, the reward parent is left as it is.
    if (!CompleteRewardParent || !previous || !previous->IsClear()) return;
    const auto board = BoardData::GetChapterCompleteRewardBoard(chapter.chapterID);
    CompleteRewardParent->SetActive(board != nullptr);
    if (!board) return;
    Templates::Find(board->prefabPath).Instantiate({.parent = RewardBoardSpawnPosition}).Require<Board>().ParticleOff();
}
