// The toolkit's file dialog: on a desktop with a dialog of its own (GNOME,
// KDE, a portal) the toolkit shows that one, elsewhere its own. Either way
// the toolkit records the dialog's folder, history and layout when it
// closes, in its settings file that every program built on it shares; the
// viewer writes no settings, so while a dialog lives that file is looked for
// in a private folder that goes with the dialog.

#include "platform/savedialog.h"

#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace {

class ToolkitSettingsAside {
public:
    ToolkitSettingsAside()
    {
        if (folder_.isValid())
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    }
    ~ToolkitSettingsAside()
    {
        // Where the toolkit looks on its own.
        if (folder_.isValid())
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    ToolkitSettingsAside(const ToolkitSettingsAside&) = delete;
    ToolkitSettingsAside& operator=(const ToolkitSettingsAside&) = delete;

private:
    QTemporaryDir folder_;
};

QString nameFilter(const SaveType& type)
{
    return QStringLiteral("%1 (*%2)").arg(type.name, type.suffix.isEmpty() ? QString() : "." + type.suffix);
}

QString withSuffix(const QString& name, const QString& suffix)
{
    return suffix.isEmpty() ? name : name + '.' + suffix;
}

} // namespace

std::optional<SaveChoice> DesktopSaveDialog::ask(QWidget& owner, const SaveRequest& request)
{
    if (request.types.empty())
        return std::nullopt;
    const ToolkitSettingsAside aside; // outlives the dialog, which writes as it goes
    QFileDialog dialog(&owner, request.title, request.folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const SaveType& type : request.types)
        filters << nameFilter(type);
    dialog.setNameFilters(filters);
    const SaveType& first = request.types.front();
    dialog.setDefaultSuffix(first.suffix);
    dialog.selectFile(withSuffix(request.name, first.suffix));
    // A name typed without an extension gets the type's chosen now (the
    // toolkit's own dialog also changes the extension of the name shown).
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const qsizetype index = filters.indexOf(filter);
        if (index >= 0)
            dialog.setDefaultSuffix(request.types.at(static_cast<std::size_t>(index)).suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const qsizetype type = filters.indexOf(dialog.selectedNameFilter());
    return SaveChoice{dialog.selectedFiles().constFirst(), type < 0 ? 0 : static_cast<std::size_t>(type)};
}
