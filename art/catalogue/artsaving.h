#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "platform/wholefile.h"

class ArtArea;
class ArtView;
class MessageBox;
class QIODevice;
class QWidget;
class SaveDialog;

// Ctrl+S: the shown art, saved where the user chooses in the platform's
// save dialog, as one of three types: a PNG picture drawn as the art area
// draws it, UTF-8 text as Ctrl+C copies it, or the shown file's own bytes.
// Nothing is written unless the user chooses a file, and a file is written
// whole or not at all; a failure is told in a message box.
class ArtSaving {
public:
    ArtSaving(const ArtArea& area, ArtView& view, SaveDialog& dialog, MessageBox& messages, QWidget& owner);

    // Asks where to save and saves there; with nothing shown, does nothing.
    void save();

private:
    enum class Type { picture, text, original };
    struct Choice {
        Type type;
        QString path;
    };

    std::optional<Choice> ask(const std::vector<Type>& types, const QString& folder, const QString& name);
    void saveAs(const Choice& choice);
    void savePicture(const QString& path);
    void saveText(const QString& path);
    void saveOriginal(const QString& path);
    void write(const QString& path, WriteAs as, const std::function<bool(QIODevice&)>& content);
    void tell(const QString& text);
    QString shownPath() const;

    const ArtArea& area_;
    ArtView& view_;
    SaveDialog& dialog_;
    MessageBox& messages_;
    QWidget& owner_;
};
