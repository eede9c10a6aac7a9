#pragma once

#include <string>

// Art files of the given size in MiB, made once into /tmp: CR LF lines of 80
// bytes drawn from block, shade, line and letter glyphs. Returns the path.
std::string benchArtFile(int mebibytes);

// The process's resident set and its peak so far, in KiB (from /proc).
long residentKiB();
long peakResidentKiB();
