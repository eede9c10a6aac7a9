#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The shapes of art file the load is measured on: ordinary 80-column art,
// and the degenerate ones whose text or index could outgrow the file.
enum class ArtShape {
    text80,    // CR LF lines of 80 bytes drawn from block, shade, line and letter glyphs
    oneLine,   // shade bytes with no line end at all
    crOnly,    // "X" then CR bytes: every byte a line, and each CR becomes CR LF
    lfOnly,    // "X" then LF bytes: one line (a lone LF is an ordinary byte)
    crLfOnly,  // "X" then CR LF pairs: every two bytes a line
};

constexpr std::array<ArtShape, 5> allArtShapes{ArtShape::text80, ArtShape::oneLine, ArtShape::crOnly,
                                               ArtShape::lfOnly, ArtShape::crLfOnly};

std::string_view shapeName(ArtShape shape);
std::optional<ArtShape> shapeNamed(std::string_view name);

// An art file of that shape and size in MiB, made once into /tmp. Returns the path.
std::string benchArtFile(ArtShape shape, int mebibytes);

// The process's resident set and its peak so far, in KiB (from /proc).
long residentKiB();
long peakResidentKiB();
