// Not QSaveFile, which does the same: it names its temporary file from Qt's
// global random generator, and in the static Windows program that generator
// crashes on its first draw (its std::mt19937 refill is libopenmpt's copy,
// which uses a register Qt's caller was compiled to expect kept).

#include "platform/wholefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "platform/filereplace.h"

namespace {

constexpr int tries = 100;

// The new file: the target's name, the process and a number, beside it.
QString partName(const QString& path, int attempt)
{
    return QStringLiteral("%1.%2-%3.part").arg(path).arg(QCoreApplication::applicationPid()).arg(attempt);
}

} // namespace

std::optional<QString> writeWholeFile(const QString& path, WriteAs as, const std::function<bool(QIODevice&)>& write)
{
    if (QFileInfo(path).isDir())
        return QStringLiteral("a folder has that name");
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | QIODevice::NewOnly | (as == WriteAs::text ? QIODevice::Text : QIODevice::NotOpen);
    QFile part;
    for (int attempt = 0;; ++attempt) {
        part.setFileName(partName(path, attempt));
        if (part.open(mode))
            break;
        if (!part.exists() || attempt + 1 == tries)
            return part.errorString();
    }
    // On the disk before the rename: after a crash the target is the old
    // file or the whole new one.
    const bool complete = write(part) && part.flush() && syncToDisk(part);
    QString reason = part.errorString();
    part.close();
    if (complete) {
        // A replaced file keeps who may read and write it.
        if (QFile::exists(path))
            part.setPermissions(QFile::permissions(path));
        const std::optional<QString> failure = replaceFile(part.fileName(), path);
        if (!failure)
            return std::nullopt;
        reason = *failure;
    }
    part.remove();
    return reason;
}
