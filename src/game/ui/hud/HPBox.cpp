/*
 * Binds the parts of one health box by child index, 0 to 4, not by name.
 */
#include "game/ui/hud/HPBox.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

HPBox::HPBox(SceneObject& parent)
    : HP4(parent.Child(0)),
      HP3(parent.Child(1)),
      HP2(parent.Child(2)),
      HP1(parent.Child(3)),
      Frame(parent.Child(4).Require<Image>()),
      ParentGO(parent) {}
