#include "platform/wholefile.h"

#include <QSaveFile>

std::optional<QString> writeWholeFile(const QString& path, WriteAs as, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    const QIODevice::OpenMode mode = as == WriteAs::text ? QIODevice::Text : QIODevice::NotOpen;
    if (!file.open(QIODevice::WriteOnly | mode))
        return file.errorString();
    if (!write(file)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
