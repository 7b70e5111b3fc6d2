#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
struct GalleryImage;

/// A painting in full, with its title, painter and year.
class GalleryImagePopup : public Component {
public:
    Ref<Button> CloseButton;
    Ref<Button> CloseBtn2;
    Ref<Image> backgroundImage;
    Ref<Label> ImageTitle;
    Ref<Label> ImageAuthor;

    void ShowImage(const GalleryImage& imageObj);
    /// Hides it and drops its job from the back-button stack.
    void Close();
    void CloseAction();

    void OnCreate() override;
};
