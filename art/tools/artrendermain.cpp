// art-render FILE OUT.png [--scheme gold|white|black] [--dpi N] [--zoom STEPS]:
// paints the text the art area would show for FILE into a PNG, at the cell
// size the art area has on a display of N dots per inch (default 96: 6 x 8
// pixels a cell), zoomed by STEPS sizes (negative: smaller).

#include "art/artcell.h"
#include "art/artlines.h"
#include "art/arttext.h"
#include "art/glyphpainter.h"
#include "platform/colour.h"
#include "platform/systemmemory.h"

#include <QImage>
#include <QPalette>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

// The command-line settings. display changes only when --dpi is given.
struct Options {
    const char* input = nullptr;
    const char* output = nullptr;
    ColourScheme scheme = Schemes::goldOnBlack;
    TwipsPerPixel display;
    int zoomSteps = 0;
};

// Only the three names gold, white and black are known; any other name gives nullopt.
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

// A whole number within [low, high], or nullopt.
std::optional<long> wholeNumber(const char* text, long low, long high)
{
    char* end = nullptr;
    // end == text rejects a value with no digits, and *end != '\0' rejects trailing characters
    // such as "12x"; a value outside the range also gives nullopt.
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

int fail(const std::string& message)
{
    // Prints the message with the tool's prefix and returns exit status 1 for main to pass on.
    std::fprintf(stderr, "art-render: %s\n", message.c_str());
    return 1;
}

// Reads one option and its value into options; what is wrong with a bad one.
std::string readOption(Options& options, const std::string& name, const char* value)
{
    if (name == "--scheme") {
        const auto scheme = schemeNamed(value);
        // On a bad name the scheme keeps its earlier value, and the returned message stops main.
        options.scheme = scheme.value_or(options.scheme);
        return scheme ? "" : "unknown colour scheme " + std::string(value);
    }
    if (name == "--dpi") {
        const auto dpi = wholeNumber(value, 24, 2400);
        // Twips per pixel is 1440 over the dpi: 96 dpi gives 15, 120 dpi gives 12. A bad value
        // falls back to 96 before main stops on the message.
        const auto tpp = static_cast<float>(1440.0 / static_cast<double>(dpi.value_or(96)));
        options.display = {tpp, tpp};
        return dpi ? "" : "the dpi must be a whole number from 24 to 2400: " + std::string(value);
    }
    if (name == "--zoom") {
        const auto steps = wholeNumber(value, -100, 100);
        options.zoomSteps = static_cast<int>(steps.value_or(0));
        return steps ? "" : "the zoom must be a whole number of steps from -100 to 100: " + std::string(value);
    }
    return "unknown option " + name;
}

} // namespace

int main(int argc, char** argv)
{
    // Options come in name and value pairs after FILE and OUT, so argc must be odd: "art-render a
    // b --dpi 120" has argc 5. Anything else prints the usage and exits with 2.
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: art-render FILE OUT.png [--scheme gold|white|black] [--dpi N] [--zoom STEPS]\n");
        return 2;
    }
    Options options;
    options.input = argv[1];
    options.output = argv[2];
    // Options are read in order, so a repeated option overrides the earlier one; the first bad
    // option ends the run.
    for (int i = 3; i < argc; i += 2) {
        const std::string problem = readOption(options, argv[i], argv[i + 1]);
        if (!problem.empty()) {
            return fail(problem);
        }
    }
    if (const auto tooLarge = artFileTooLarge(options.input, availableMemory())) {
        return fail("too large to read (" + tooLarge->describe() + "): " + options.input);
    }
    const auto text = readArtText(options.input);
    if (!text) {
        return fail(std::string("cannot read ") + options.input);
    }
    // An empty text has no cells to draw, so it gets its own message instead of the too-large one.
    if (text->empty()) {
        return fail(std::string("no art to render (the text is empty): ") + options.input);
    }
    ArtZoom zoom;
    // Steps are applied one at a time at the display's scale; only one of the two loops runs,
    // chosen by the sign of zoomSteps.
    for (int step = 0; step < options.zoomSteps; ++step) {
        zoom.zoomIn(options.display);
    }
    for (int step = 0; step > options.zoomSteps; --step) {
        zoom.zoomOut(options.display);
    }
    GlyphPainter painter;
    const QPalette palette;
    painter.setColours(resolveColour(options.scheme.text, palette), resolveColour(options.scheme.background, palette));
    // setCell picks the built-in font and scale of the zoomed cell for this display.
    painter.setCell(zoom.cell(options.display));
    // The text is moved into the shared string that ArtLines reads.
    const QImage image = painter.renderAll(ArtLines(std::make_shared<const std::string>(std::move(*text))));
    // renderAll returns a null image for an empty picture, or for one beyond int sizes or
    // maxPicturePixels.
    if (image.isNull()) {
        return fail(std::string("the art is too large for one image: ") + options.input);
    }
    // The output name is decoded from the local 8-bit encoding, and the format is PNG whatever the
    // file's extension.
    if (!image.save(QString::fromLocal8Bit(options.output), "PNG")) {
        return fail(std::string("cannot write ") + options.output);
    }
    return 0;
}
