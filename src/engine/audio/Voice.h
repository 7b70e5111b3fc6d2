#pragma once

#include <cstdint>

/// One sounding of a clip in the mixer. Goes stale safely; a default one is stale.
struct Voice {
    int channel = 0;
    uint64_t serial = 0;
};
