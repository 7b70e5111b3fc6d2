#pragma once

#include "engine/scene/Component.h"

class Button;
class Label;
class MainUITransition;

/// Opens the gallery, and shows how many paintings wait to be claimed.
class MainGalleryBtn : public Component {
public:
    Ref<MainUITransition> mainUITransition;
    Ref<Button> btn;
    Ref<SceneObject> noti;
    Ref<Label> notiText;

    void ShowNoti(int totalCount);

    void OnCreate() override;
    void OnFrame() override;

private:
    int lastTotalCount = -1;
};
