#pragma once

#include <memory>
#include <string>

class ArtView;
class Clipboard;
class QWidget;
class SystemMemory;

// The art area txtASCIIborder: filled from a file through its line buffer,
// and never keeping the focus.
class ArtArea {
public:
    ArtArea(ArtView& txtASCIIborder, QWidget& focusTaker, const SystemMemory& memory);

    // Shows the text of the file at path; a file that cannot be read leaves
    // the art area empty. A file too large for the memory available is
    // refused before anything changes, silently as an unreadable file: the
    // art shown stays.
    void fillBox(const std::string& path);

    void txtASCIIborder_GotFocus();

    // Puts the text shown on the clipboard as Unicode, lines as they are
    // shown; an empty art area leaves the clipboard as it was.
    void copyText(Clipboard& clipboard) const;

    // Element 1 of txtASCIIborder: the text of the file read last, which the
    // art area shares (one copy).
    const std::string& lineBuffer() const;
    // The same, shared: it stays as it is while the holder keeps it, also
    // when the art area shows another file.
    std::shared_ptr<const std::string> sharedLineBuffer() const { return lineBuffer_; }

    // The path of the file whose text is shown; empty while nothing is.
    const std::string& shownPath() const { return shownPath_; }

private:
    ArtView& view_;
    QWidget& focusTaker_;
    const SystemMemory& memory_;
    std::shared_ptr<const std::string> lineBuffer_;
    std::string shownPath_;
};
