#include "platform/filelistbox.h"

FileListBox::FileListBox(QWidget* parent, const DisplayScale& display, TwipRect rect, const FolderLister& lister)
    : QWidget(parent), lister_(lister), twips_(*this, display, rect)
{
}

bool FileListBox::setPath(const std::string& folder)
{
    path_ = folder;
    auto listed = lister_.files(folder);
    names_ = listed ? std::move(*listed) : std::vector<std::string>{};
    return listed.has_value();
}
