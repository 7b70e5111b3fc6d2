#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
class LevelStarsTool;
class Slider;
struct Chapter;
struct ChapterLevel;

/// A level's button in the level panel. One without a chapter leads to the training base.
class NavBtn : public Component {
public:
    Ref<Button> ChapterBtn;
    Ref<Slider> ProgressSlider;
    Ref<Image> ButtonImg;
    Ref<Label> ChapterNameText, ChapterIndexText, TotalProgressText;
    Ref<Image> LockIcon, ChapterIcon;
    Sprite purchasedSprite, unpurchasedSprite;
    std::vector<Sprite> chapterIcons;  // in display order
    Ref<LevelStarsTool> levelStarsTool;

    void SetChapterLevel(std::shared_ptr<ChapterLevel> stage);
    void SetChapterData(std::shared_ptr<Chapter> ch) { chapter = std::move(ch); }
    /// Makes it the container's first child.
    void SetTransform(SceneObject& navContainer);
    void RefreshUI();
    void SetSliderHandler(bool flag) {}

private:
    void RefreshBasecampBtn();
    void ShowFace(const Sprite& sprite, bool open);
    void Bind(std::function<void()> tap);
    void JumpToLevel();

    std::shared_ptr<Chapter> chapter;
    std::shared_ptr<ChapterLevel> level;
};
