#pragma once

#include <optional>

// The pixels per inch that the operating system sets for the whole session,
// where it has such a setting: Windows' display scale, which programs have
// always turned into twips per pixel. Elsewhere there is none, and the
// toolkit's screen resolution is the answer.
struct DotsPerInch {
    int x = 0;
    int y = 0;
};

std::optional<DotsPerInch> systemDotsPerInch();
