#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <utility>

// Builds the art area's text from a file's bytes, fed in chunks of any size.
// A line ends at CR or CR LF (a lone LF is an ordinary byte); the last line
// ends at the end of the input. Lines are joined with CR LF, except that
// empty lines before the first non-empty one are dropped, and a line end
// right before the end of the input starts no further line.
class LineJoiner {
public:
    // Reserve room for the expected output size up front.
    explicit LineJoiner(qsizetype expectedSize);

    void feed(QByteArrayView chunk);

    // The text so far; call once all input is fed.
    QByteArray take() { return std::move(text_); }

private:
    void appendRun(const char* begin, const char* end);
    void endLine();

    QByteArray text_;
    bool started_ = false;          // a non-empty line has been kept
    bool separatorPending_ = false; // a line ended; the next line adds CR LF
    bool afterCr_ = false;          // the last byte was a CR (an LF next is its pair)
};
