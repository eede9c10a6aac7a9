#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

class QWidget;

// One type of file the save dialog offers: its name and the extension of
// its files (no dot; empty for none).
struct SaveType {
    QString name;
    QString suffix;
};

// What the save dialog asks with: the first type is the one chosen at first,
// and the suggested file is folder/name.suffix of that type.
struct SaveRequest {
    QString title;
    QString folder;
    QString name;
    std::vector<SaveType> types;
};

// Where the user chose to save, and as which of the request's types.
struct SaveChoice {
    QString path;
    std::size_t type = 0;
};

// The platform's standard dialog that asks where to save a file: modal over
// the owner window, working with the keyboard and screen readers as every
// dialog of the desktop does. It asks before a file is replaced; a name
// typed without an extension gets the chosen type's. Nothing when the user
// cancels.
class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    virtual std::optional<SaveChoice> ask(QWidget& owner, const SaveRequest& request) = 0;
};

// The desktop's own save dialog; it keeps nothing between runs: no settings,
// no history of folders.
class DesktopSaveDialog final : public SaveDialog {
public:
    std::optional<SaveChoice> ask(QWidget& owner, const SaveRequest& request) override;
};
