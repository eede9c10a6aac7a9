// Windows' own save dialog (the common item dialog), called directly: the
// toolkit's file dialog shows the same one, but records its folder and
// history in the registry as it closes, and the viewer writes no settings.

#include "platform/savedialog.h"

#include <QDir>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include <windows.h>
#include <shobjidl.h>

namespace {

struct ComRelease {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <typename Interface>
using ComPtr = std::unique_ptr<Interface, ComRelease>;

// COM for this thread while the dialog lives; the toolkit has usually set it
// up already, and then this only counts once more.
class ComUse {
public:
    ComUse() : result_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ~ComUse()
    {
        if (SUCCEEDED(result_))
            ::CoUninitialize();
    }
    ComUse(const ComUse&) = delete;
    ComUse& operator=(const ComUse&) = delete;

private:
    HRESULT result_;
};

std::wstring wide(const QString& text)
{
    return QDir::toNativeSeparators(text).toStdWString();
}

ComPtr<IShellItem> folderItem(const QString& path)
{
    IShellItem* item = nullptr;
    if (FAILED(::SHCreateItemFromParsingName(wide(path).c_str(), nullptr, IID_PPV_ARGS(&item))))
        return nullptr;
    return ComPtr<IShellItem>(item);
}

QString chosenPath(IFileSaveDialog& dialog)
{
    IShellItem* result = nullptr;
    if (FAILED(dialog.GetResult(&result)))
        return {};
    const ComPtr<IShellItem> item(result);
    PWSTR path = nullptr;
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path)))
        return {};
    const QString chosen = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    ::CoTaskMemFree(path);
    return chosen;
}

} // namespace

std::optional<SaveChoice> DesktopSaveDialog::ask(QWidget& owner, const SaveRequest& request)
{
    if (request.types.empty())
        return std::nullopt;
    const ComUse com;
    IFileSaveDialog* created = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&created))))
        return std::nullopt;
    const ComPtr<IFileSaveDialog> dialog(created);

    // The texts live until the dialog has closed.
    std::vector<std::wstring> names;
    std::vector<std::wstring> patterns;
    for (const SaveType& type : request.types) {
        names.push_back(type.name.toStdWString());
        patterns.push_back(type.suffix.isEmpty() ? std::wstring(L"*.*") : L"*." + type.suffix.toStdWString());
    }
    std::vector<COMDLG_FILTERSPEC> specs;
    for (std::size_t i = 0; i < names.size(); ++i)
        specs.push_back({names[i].c_str(), patterns[i].c_str()});
    dialog->SetFileTypes(static_cast<UINT>(specs.size()), specs.data());
    dialog->SetFileTypeIndex(1);
    // Set before the dialog shows, the extension follows the chosen type.
    const SaveType& first = request.types.front();
    dialog->SetDefaultExtension(first.suffix.toStdWString().c_str());
    dialog->SetTitle(request.title.toStdWString().c_str());
    if (const ComPtr<IShellItem> folder = folderItem(request.folder))
        dialog->SetFolder(folder.get());
    const QString name = first.suffix.isEmpty() ? request.name : request.name + '.' + first.suffix;
    dialog->SetFileName(name.toStdWString().c_str());
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_OVERWRITEPROMPT | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST |
                       FOS_NOREADONLYRETURN | FOS_NOCHANGEDIR | FOS_DONTADDTORECENT);

    if (FAILED(dialog->Show(reinterpret_cast<HWND>(owner.window()->winId()))))
        return std::nullopt; // cancelled
    const QString path = chosenPath(*dialog);
    UINT type = 1;
    if (path.isEmpty() || FAILED(dialog->GetFileTypeIndex(&type)) || type < 1 || type > specs.size())
        return std::nullopt;
    return SaveChoice{path, type - 1};
}
