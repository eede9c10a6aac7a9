#include "art/catalogue/artsaving.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QStandardPaths>

#include "art/artview.h"
#include "art/arttext.h"
#include "art/catalogue/artarea.h"
#include "art/unicodetext.h"
#include "orvelle/product.h"
#include "platform/messagebox.h"
#include "platform/pathbytes.h"
#include "platform/regularfile.h"
#include "platform/savedialog.h"
#include "platform/wholefile.h"

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using Told = std::optional<QString>;

// The user's pictures folder, else the documents folder, else home: never
// the pack's folder, which may not be the user's to write in.
QString suggestedFolder()
{
    for (const auto location : {QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

// The file's bytes as they are now, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::string& path)
{
    const auto file = RegularFile::open(path, RegularFile::Access::sequential);
    if (!file)
        return std::nullopt;
    try {
        std::string bytes(static_cast<std::size_t>(file->size()), '\0');
        const auto got = file->readAt(0, bytes.data(), bytes.size());
        if (!got)
            return std::nullopt;
        bytes.resize(*got);
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    } catch (const std::length_error&) {
        return std::nullopt;
    }
}

Told written(const QString& path, WriteAs as, const std::function<bool(QIODevice&)>& content)
{
    const std::optional<QString> failure = writeWholeFile(path, as, content);
    if (!failure)
        return std::nullopt;
    return QStringLiteral("The art could not be saved as %1: %2").arg(QDir::toNativeSeparators(path), *failure);
}

Told writePicture(const QImage& picture, const QString& path)
{
    return written(path, WriteAs::bytes, [&picture](QIODevice& file) { return picture.save(&file, "PNG"); });
}

// What Ctrl+C copies, with a line end after the last line too.
Told writeText(const std::string& text, const QString& path)
{
    const QByteArray utf8 = artTextAsUnicode(text).toUtf8();
    return written(path, WriteAs::text,
                   [&utf8](QIODevice& file) { return file.write(utf8) == utf8.size() && file.write("\n", 1) == 1; });
}

// The file is read again rather than kept: its bytes are wanted only here.
// A file that no longer gives the text shown is not what the user sees, and
// is not saved in its place.
Told writeOriginal(const std::string& shown, const std::string& file, const QString& path)
{
    const QString name = QDir::toNativeSeparators(pathText(file));
    const std::optional<std::string> bytes = readWholeFile(file);
    if (!bytes)
        return QStringLiteral("%1 can no longer be read, so it cannot be saved as the original file.").arg(name);
    if (artTextOfBytes(*bytes) != shown)
        return QStringLiteral("%1 has changed since it was shown. Show it again to save it as the original file.")
            .arg(name);
    const auto size = static_cast<qint64>(bytes->size());
    return written(path, WriteAs::bytes,
                   [&bytes, size](QIODevice& out) { return out.write(bytes->data(), size) == size; });
}

} // namespace

ArtSaving::ArtSaving(const ArtArea& area, ArtView& view, SaveDialog& dialog, MessageBox& messages, QWidget& owner)
    : area_(area), view_(view), dialog_(dialog), messages_(messages), owner_(owner)
{
}

ArtSaving::~ArtSaving() = default; // the writers' pool waits for them

void ArtSaving::save()
{
    if (area_.lineBuffer().empty())
        return;
    const QFileInfo shown(shownPath());
    const QString name = shown.completeBaseName().isEmpty() ? QStringLiteral("art") : shown.completeBaseName();
    if (const std::optional<Choice> choice = ask({Type::picture, Type::text, Type::original}, suggestedFolder(), name))
        saveAs(*choice);
}

void ArtSaving::waitForSaves()
{
    writers_.waitForDone();
    QCoreApplication::sendPostedEvents(&replies_);
}

std::optional<ArtSaving::Choice> ArtSaving::ask(const std::vector<Type>& types, const QString& folder,
                                                const QString& name)
{
    SaveRequest request{QStringLiteral("Save the art"), folder, name, {}};
    for (const Type type : types) {
        switch (type) {
        case Type::picture:
            request.types.push_back({QStringLiteral("PNG picture"), QStringLiteral("png")});
            break;
        case Type::text:
            request.types.push_back({QStringLiteral("Text, UTF-8"), QStringLiteral("txt")});
            break;
        case Type::original:
            request.types.push_back({QStringLiteral("Original file"), QFileInfo(shownPath()).suffix()});
            break;
        }
    }
    const std::optional<SaveChoice> choice = dialog_.ask(owner_, request);
    if (!choice || choice->type >= types.size())
        return std::nullopt;
    return Choice{types[choice->type], choice->path};
}

void ArtSaving::saveAs(const Choice& choice)
{
    switch (choice.type) {
    case Type::picture:
        return savePicture(choice.path);
    case Type::text:
        return inBackground([text = area_.sharedLineBuffer(), path = choice.path] { return writeText(*text, path); });
    case Type::original:
        return inBackground([text = area_.sharedLineBuffer(), file = area_.shownPath(), path = choice.path] {
            return writeOriginal(*text, file, path);
        });
    }
}

// The whole piece as the art area draws it, drawn here (the art area's
// painter is this thread's); a piece too large for one picture can still be
// saved as one of the other two types.
void ArtSaving::savePicture(const QString& path)
{
    const QImage picture = view_.renderText();
    if (!picture.isNull()) {
        inBackground([picture, path] { return writePicture(picture, path); });
        return;
    }
    tell(QStringLiteral("The art is too large for one picture. Save it as text or as the original file instead."));
    const QFileInfo chosen(path);
    if (const std::optional<Choice> other =
            ask({Type::text, Type::original}, chosen.absolutePath(), chosen.completeBaseName()))
        saveAs(*other);
}

void ArtSaving::inBackground(Job job)
{
    writers_.start([this, job = std::move(job)] {
        if (Told told = job())
            QMetaObject::invokeMethod(&replies_, [this, text = std::move(*told)] { tell(text); }, Qt::QueuedConnection);
    });
}

void ArtSaving::tell(const QString& text)
{
    messages_.warning(QString::fromUtf8(productName), text);
}

QString ArtSaving::shownPath() const
{
    return pathText(area_.shownPath());
}
