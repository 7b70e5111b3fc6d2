#pragma once

#include "engine/base/Ref.h"

class Image;
class SceneObject;

/// One box of the health bar's box style.
struct HPBox {
    /// The box's children are its quarters, from the highest down, and then its frame.
    explicit HPBox(SceneObject& parent);

    Ref<SceneObject> HP4;
    Ref<SceneObject> HP3;
    Ref<SceneObject> HP2;
    Ref<SceneObject> HP1;
    Ref<Image> Frame;
    Ref<SceneObject> ParentGO;
};
