#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Image;
class INodeDetector;

/// One of the coloured nodes that slide across the minigame's strip. A hit one is hidden, but slides and reports on.
class Node2 : public Component {
public:
    Ref<Image> spriteImage;  // takes the colour
    Ref<Image> childImage;
    bool isHitted = false;
    bool isMoving = false;
    int index = 0;
    int type = 0;  // the button that hits it

    void Init(int nodeIndex, int nodeType, Color color, INodeDetector& nodeDetector);
    void ChangeColor(Color color);
    void Ready();
    void Hit();
    void SetPosition(Vec2 position);
    /// By `delta` a second of real time, unless time stands still.
    void MoveTo(Vec2 delta);

    void OnCreate() override { ChangeColor(initColor); }
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;

private:
    void SetHit(bool hit);

    Ref<INodeDetector> detector;
    Color initColor;
};
