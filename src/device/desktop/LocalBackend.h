#pragma once

#include "device/Backend.h"

/// Stands in for the online service. It answers from what this device holds, and invents no other players.
class LocalBackend : public Backend {
public:
    void Send(const std::string& event, const std::string& attributes, Callback<const Reply&> done) override;
    void Reset() override { session = std::make_unique<Tracked>(); }

private:
    /// Owns the replies that are under way.
    std::unique_ptr<Tracked> session = std::make_unique<Tracked>();
};
