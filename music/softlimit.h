#pragma once

#include <cstddef>

// Keeps float audio within full scale (-1 to 1) before it reaches the device,
// whose 16-bit converter would otherwise clip it hard. Samples up to the knee
// pass unchanged; beyond it they bend smoothly towards full scale and never
// pass it, so the rare loud peak of a module is rounded off, not cut.
inline constexpr float softLimitKnee = 0.9f;

// One sample: odd, rising, continuous with slope 1 at the knee.
float softLimitSample(float sample);

// Every sample of a buffer, in place.
void softLimit(float* samples, std::size_t count);
