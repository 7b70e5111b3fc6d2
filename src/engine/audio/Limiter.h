#pragma once

#include <algorithm>
#include <cmath>
#include <span>

/// Turns the mix down while it would clip, and lets it come back up slowly.
class Limiter {
public:
    static constexpr float kCeiling = 0.92f;

    /// Left and right samples in turn, where 1 is full scale.
    void Process(std::span<float> samples) {
        constexpr float kRecovery = 1.0f / 8000;  // share of the lost gain won back each sample: about 0.2 s
        for (size_t i = 0; i + 1 < samples.size(); i += 2) {
            const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
            reduction = reduction > 1e-6f ? reduction * (1 - kRecovery) : 0;
            if (peak > kCeiling) reduction = std::max(reduction, 1 - kCeiling / peak);
            samples[i] *= 1 - reduction;
            samples[i + 1] *= 1 - reduction;
        }
    }

private:
    float reduction = 0;
};
