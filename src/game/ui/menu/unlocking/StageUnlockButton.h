/*
 * Keeps what `Init` hands over, so that `UnlockPopup` can pass it back to the container; `Init`
 * must therefore come first.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Label;
class StageLockContainer;
struct Chapter;

/// Shows a chapter's price, and offers the purchase.
class StageUnlockButton : public Component {
public:
    Ref<Label> CostText;

    void Init(StageLockContainer& lockLayer, std::shared_ptr<Chapter> forSale, int stageIndex);
    void UnlockPopup();

private:
    std::shared_ptr<Chapter> chapter;
    Ref<StageLockContainer> container;
    int uiOrder = 0;
};
