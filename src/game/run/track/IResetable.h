#pragma once

namespace Kestrow {

/// Whatever is restored when its segment is laid again, and told when the segment is taken away.
class IResetable {
public:
    virtual void OnRespawn() = 0;
    virtual void OnUnspawn() = 0;

protected:
    ~IResetable() = default;
};

}  // namespace Kestrow
