#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <optional>
#include <vector>

class ArtArea;
class ArtView;
class MessageBox;
class QWidget;
class SaveDialog;

// Ctrl+S: the shown art, saved where the user chooses in the platform's
// save dialog, as one of three types: a PNG picture drawn as the art area
// draws it, UTF-8 text as Ctrl+C copies it, or the shown file's own bytes.
// Nothing is written unless the user chooses a file, and a file is written
// whole or not at all; a failure is told in a message box.
//
// The file is made and written on a thread of its own (a 100 MiB piece
// takes seconds), from a copy of what is shown when the dialog closes, so
// the window goes on answering meanwhile. A save that is still writing when
// the window goes is waited for.
class ArtSaving {
public:
    ArtSaving(const ArtArea& area, ArtView& view, SaveDialog& dialog, MessageBox& messages, QWidget& owner);
    ~ArtSaving();

    // Asks where to save and starts saving there; with nothing shown, does
    // nothing.
    void save();

    // Until every save started has ended, its failure told.
    void waitForSaves();

private:
    enum class Type { picture, text, original };
    struct Choice {
        Type type;
        QString path;
    };
    // What a save has to tell when it ends, if anything.
    using Job = std::function<std::optional<QString>()>;

    std::optional<Choice> ask(const std::vector<Type>& types, const QString& folder, const QString& name);
    void saveAs(const Choice& choice);
    void savePicture(const QString& path);
    void inBackground(Job job);
    void tell(const QString& text);
    QString shownPath() const;

    const ArtArea& area_;
    ArtView& view_;
    SaveDialog& dialog_;
    MessageBox& messages_;
    QWidget& owner_;
    // Where the saves' failures come back to this thread; it goes after
    // the writers have ended.
    QObject replies_;
    QThreadPool writers_;
};
