#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "platform/twipgeometry.h"

// A file list box that is never shown: pointed at a folder, it holds the
// names of that folder's files in listFiles' order (folderlister.h).
class FileListBox final : public QWidget {
    Q_OBJECT
public:
    FileListBox(QWidget* parent, const DisplayScale& display, TwipRect rect);

    // Lists the folder; false when it does not exist or cannot be listed,
    // and the list is then empty.
    bool setPath(const std::string& folder);

    const std::string& path() const { return path_; }
    const std::vector<std::string>& names() const { return names_; }

    TwipGeometry& twips() { return twips_; }

private:
    TwipGeometry twips_;
    std::string path_;
    std::vector<std::string> names_;
};
