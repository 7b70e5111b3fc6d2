#pragma once

#include "engine/scene/Component.h"

namespace Kestrow::UI {

/// Marks a part of a stage model that opens its chapter's gallery.
class GalleryBtn : public Component {
public:
    int chapterID = 0;
};

}  // namespace Kestrow::UI
