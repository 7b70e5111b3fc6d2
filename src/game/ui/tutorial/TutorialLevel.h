#pragma once

#include "engine/scene/Component.h"

/// Marks a trigger volume tagged "Tutorial Section" with the section that begins there.
class TutorialLevel : public Component {
public:
    int index = 0;
};
