#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
class OpenEffect;
struct Chapter;
struct GalleryImage;

/// A painting's card in the gallery: the pieces found so far, and the reward for finding them all.
class MainGalleryUI : public Component {
public:
    int chapterIndex = 0;  // the chapter's identity
    int imageIndex = 0;
    Ref<Image> backgroundImage;
    std::vector<Ref<Image>> pieceImageCover;
    Ref<SceneObject> NotRewardGotPanel;
    Ref<SceneObject> CompletePanel;
    Ref<Button> RewardBtn;
    Ref<Button> InfoBtn;
    Ref<Label> RewardText;
    Ref<OpenEffect> EffectObj;     // plays first when the reward is taken
    Ref<OpenEffect> GalleryCover;  // and then this one, on the card

    /// Draws the card afresh.
    void Init();

private:
    void ShowPieces(const GalleryImage& image);
    void ShowReward(bool complete, bool taken);
    void TakeReward(const Chapter& chapter, GalleryImage& image);
    void Unveil();
};
