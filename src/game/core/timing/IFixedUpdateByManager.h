#pragma once

namespace Kestrow::Manager {

/// A component that `FixedUpdateManager` calls once a physics step.
class IFixedUpdateByManager {
public:
    virtual ~IFixedUpdateByManager() = default;
    virtual void FixedUpdateByManager() = 0;
};

}  // namespace Kestrow::Manager
