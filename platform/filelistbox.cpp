/*
 * Holds a folder path and that folder's file names from listFiles.
 */
#include "platform/filelistbox.h"

#include "platform/folderlister.h"

FileListBox::FileListBox(QWidget* parent, const DisplayScale& display, TwipRect rect)
    : QWidget(parent), twips_(*this, display, rect)
{
}

bool FileListBox::setPath(const std::string& folder)
{
    // The path is kept even when listing fails, and the names are then empty.
    path_ = folder;
    auto listed = listFiles(folder);
    names_ = listed ? std::move(*listed) : std::vector<std::string>{};
    return listed.has_value();
}
