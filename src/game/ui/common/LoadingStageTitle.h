#pragma once

#include "game/ui/common/StageCard.h"

class Image;

/// The title card of the present level, while it loads. Its `NewBadge` is optional, and only ever hidden.
class LoadingStageTitle : public StageCard {
public:
    std::vector<Ref<Image>> TopStart;  // the headline's stars

    void Init();
};
