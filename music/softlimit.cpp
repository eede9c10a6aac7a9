#include "music/softlimit.h"

#include <cmath>

float softLimitSample(float sample)
{
    const float magnitude = std::fabs(sample);
    if (magnitude <= softLimitKnee)
        return sample;
    constexpr float headroom = 1.0f - softLimitKnee;
    return std::copysign(softLimitKnee + headroom * std::tanh((magnitude - softLimitKnee) / headroom), sample);
}

// Nearly every buffer stays below the knee; a first pass that the compiler
// can vectorise finds that out, and only a loud buffer is limited sample by
// sample.
void softLimit(float* samples, std::size_t count)
{
    unsigned overKnee = 0;
    for (std::size_t i = 0; i < count; ++i)
        overKnee |= std::fabs(samples[i]) > softLimitKnee ? 1u : 0u;
    if (overKnee == 0)
        return;
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = softLimitSample(samples[i]);
}
