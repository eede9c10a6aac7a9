#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

// A text split into lines at CR LF only (a lone CR or LF belongs to its line),
// indexed once so that any line is found in constant time. An empty text has
// no lines; otherwise a text ending in CR LF has an empty last line.
class ArtLines {
public:
    ArtLines() = default;
    explicit ArtLines(const QByteArray& text);

    qsizetype count() const { return static_cast<qsizetype>(starts_.size()); }
    QByteArrayView line(qsizetype index) const;
    qsizetype longest() const { return longest_; }

private:
    QByteArray text_;
    std::vector<qsizetype> starts_;
    qsizetype longest_ = 0;
};
