#pragma once

#include <cstddef>
#include <optional>
#include <span>

// Size checks for FastTracker 2 XM files. The module player loads an XM that
// was cut short and fills in silence; the viewer refuses such files instead.

// True when bytes start with the XM signature.
bool hasXmSignature(std::span<const std::byte> bytes);

// The byte count that the headers of a version 1.04 XM add up to (song
// header, patterns, instruments, sample data), or nothing when the file is
// not of that version, a header is cut off or claims less than its fixed
// part, or the parts end past the end of the file. The cost is linear in the
// file's size whatever its headers claim: it stops at the first such fault.
std::optional<std::size_t> declaredXmSize(std::span<const std::byte> bytes);

// False when bytes are a version 1.04 XM whose declared parts do not all fit
// in it; true for anything else.
bool isCompleteXm(std::span<const std::byte> bytes);

// False when bytes are an XM of any version whose song header lists more than
// 256 orders, the most FastTracker 2 keeps: the player would walk the whole
// song of such a damaged file while opening it, for seconds. True for anything
// else.
bool hasXmOrderListInLimit(std::span<const std::byte> bytes);
