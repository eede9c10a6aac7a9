// art-render FILE OUT.png [--scheme gold|white|black]: paints the text the
// art area would show for FILE, 6 x 8 pixels a cell, into a PNG.

#include "art/artlines.h"
#include "art/arttext.h"
#include "art/glyphpainter.h"
#include "platform/colour.h"
#include "platform/systemmemory.h"

#include <QImage>
#include <QPalette>
#include <QString>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

std::optional<ColourScheme> schemeNamed(const char* name)
{
    if (std::strcmp(name, "gold") == 0) {
        return Schemes::goldOnBlack;
    }
    if (std::strcmp(name, "white") == 0) {
        return Schemes::whiteOnBlack;
    }
    if (std::strcmp(name, "black") == 0) {
        return Schemes::blackOnWhite;
    }
    return std::nullopt;
}

int fail(const char* message, const char* detail)
{
    std::fprintf(stderr, "art-render: %s%s\n", message, detail);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const bool schemeGiven = argc == 5 && std::strcmp(argv[3], "--scheme") == 0;
    if (argc != 3 && !schemeGiven) {
        std::fprintf(stderr, "usage: art-render FILE OUT.png [--scheme gold|white|black]\n");
        return 2;
    }
    const auto scheme = schemeNamed(schemeGiven ? argv[4] : "gold");
    if (!scheme) {
        return fail("unknown colour scheme ", argv[4]);
    }
    if (const auto tooLarge = artFileTooLarge(argv[1], availableMemory())) {
        return fail(("too large to read (" + tooLarge->describe() + "): ").c_str(), argv[1]);
    }
    const auto text = readArtText(argv[1]);
    if (!text) {
        return fail("cannot read ", argv[1]);
    }
    if (text->empty()) {
        return fail("no art to render (the text is empty): ", argv[1]);
    }
    GlyphPainter painter;
    const QPalette palette;
    painter.setColours(resolveColour(scheme->text, palette), resolveColour(scheme->background, palette));
    const QImage image = painter.renderAll(ArtLines(std::make_shared<const std::string>(std::move(*text))));
    if (image.isNull()) {
        return fail("the art is too large for one image: ", argv[1]);
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        return fail("cannot write ", argv[2]);
    }
    return 0;
}
