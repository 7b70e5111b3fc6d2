#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Animator;
class Image;
class Label;
class MeshRenderer;
struct BoardData;

/// Turns a board's model and cycles its tint while it is focused and not locked.
class UIItemEffector : public Component {
public:
    Ref<Image> LockIcon;  // optional
    Color LockedColor;
    Gradient ActivatedColors;
    Ref<SceneObject> Rotator;
    Ref<Label> AbilityName;
    Ref<Label> AbilityValue;
    Ref<Animator> InfoPanelAnim;  // optional; follows the flag "IsOn"
    float Speed = 10;             // degrees a second
    float ColorTime = 4;          // seconds of one cycle

    void SetFocused(bool focused);
    void SetBoardRenderer(MeshRenderer& renderer);
    void SetLock(bool locked);
    void SetAbilityDetail(std::shared_ptr<BoardData> board);
    const std::shared_ptr<BoardData>& Data() const { return data; }

    void OnFrame() override;

private:
    void Tint(Color color);

    Ref<MeshRenderer> BoardRenderer;
    std::shared_ptr<BoardData> data;
    bool isLocked = true;
    float elapsedTime = 0;
};
