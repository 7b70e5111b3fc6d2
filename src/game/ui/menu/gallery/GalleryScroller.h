#pragma once

#include <map>

#include "engine/scene/Component.h"

class ScrollView;
class UiRect;

/// Opens the gallery at the selected chapter.
class GalleryScroller : public Component {
public:
    Ref<ScrollView> list;
    std::map<int, Ref<UiRect>> sections;  // by chapter identity

    void OnEnable() override;
};
