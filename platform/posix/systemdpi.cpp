/*
 * No system scale setting here: the display uses its screen's.
 */
#include "platform/systemdpi.h"

std::optional<DotsPerInch> systemDotsPerInch()
{
    return std::nullopt;
}
