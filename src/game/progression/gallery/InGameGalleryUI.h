#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "game/core/singleton/Singleton.h"

class Button;
class Image;
class Label;
struct GalleryImage;
struct GalleryImagePiece;

/// At the end of a run, uncovers a piece that was found in its painting.
class InGameGalleryUI : public Singleton<InGameGalleryUI> {
public:
    Ref<SceneObject> panel;
    Ref<Image> backgroundImage;
    std::vector<Ref<Image>> pieceImageCover;  // in the order of the pieces; each one's first child marks a new piece
    Ref<Button> BackBtn;
    Ref<SceneObject> NotRewardGotPanel;
    Ref<SceneObject> RewardGotPanel;
    Ref<SceneObject> ClaimPanel;  // a whole painting whose reward waits in the gallery
    Ref<Label> ImageReward;
    Ref<SceneObject> Completed;
    Ref<SceneObject> NotCompleted;

    void Open(const GalleryImage& parentImage, const GalleryImagePiece& piece, Callback<> backBtnCallback);
    void Close();

private:
    void CoverPieces(const GalleryImage& parentImage, const GalleryImagePiece& newPiece);
    Routine Reveal(Ref<Image> cover);
};
