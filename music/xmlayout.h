#pragma once

#include <cstddef>
#include <optional>
#include <span>

// Size checks for FastTracker 2 XM files. The module player loads an XM that
// was cut short and fills in silence; the viewer refuses such files instead.

// True when bytes start with the XM signature.
bool hasXmSignature(std::span<const std::byte> bytes);

// The byte count that the headers of a version 1.04 XM add up to (song
// header, patterns, instruments, sample data), or nothing when the headers
// themselves are cut off or are not of that version.
std::optional<std::size_t> declaredXmSize(std::span<const std::byte> bytes);

// False when bytes are a version 1.04 XM whose declared parts do not all fit
// in it; true for anything else.
bool isCompleteXm(std::span<const std::byte> bytes);
