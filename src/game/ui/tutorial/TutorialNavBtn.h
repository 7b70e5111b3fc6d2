#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
class Slider;

/// One entry of a list of tutorials. It starts its tutorial once those before it are complete.
class TutorialNavBtn : public Component {
public:
    int tutorialIndex = 0;
    Ref<Button> TutorialBtn;
    Ref<Slider> ProgressSlider;  // the way to the next entry
    Ref<Image> ButtonImg;
    Ref<Label> TutorialIndexText;
    Ref<Image> LockIcon;
    Sprite CompletedSprite;
    Sprite UnCompletedSprite;
    Ref<SceneObject> FingerObject;

    void OnCreate() override;

private:
    void StartTutorial() const;
};
