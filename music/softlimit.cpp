/*
 * Samples beyond the knee bend along tanh, approaching full scale but never passing it.
 */
#include "music/softlimit.h"

#include <cmath>

float softLimitSample(float sample)
{
    const float magnitude = std::fabs(sample);
    if (magnitude <= softLimitKnee)
        return sample;
    constexpr float headroom = 1.0f - softLimitKnee;
    // Example: 1.5 gives 0.9 + 0.1·tanh(6), about 0.999999, and copysign restores the sign.
    return std::copysign(softLimitKnee + headroom * std::tanh((magnitude - softLimitKnee) / headroom), sample);
}

void softLimit(float* samples, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = softLimitSample(samples[i]);
}
