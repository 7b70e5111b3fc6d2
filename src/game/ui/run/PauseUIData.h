#pragma once

#include "game/data/DataManagerAccessClassParent.h"

class Label;

/// The mission totals on the pause screen.
class PauseUIData : public Kestrow::DataManagerAccessClassParent {
public:
    Ref<Label> totalCompleteAchievement;
    Ref<Label> totalCollectStars;

    void OnEnable() override;
};
