#pragma once

#include "engine/scene/Component.h"
#include "game/data/DataManagerBase.h"

namespace Kestrow {

/// A component that takes the data interface when it is created. A subclass's `OnCreate` calls this one first.
class DataManagerAccessClassParent : public Component {
public:
    void OnCreate() override { dataManager = DataManagerBase::Active(); }

protected:
    Ref<DataManagerBase> dataManager;
};

}  // namespace Kestrow
