#pragma once

#include <QMenu>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/qtseams.h"

// Test doubles for every desktop seam. Folders are listed from the file
// system itself: tests lay out folders of their own.

struct FakeDisplay final : DisplayScale {
    TwipsPerPixel value; // the design's scale
    std::function<void()> changed;
    TwipsPerPixel twipsPerPixel() const override { return value; }
    void watch(QWidget&, std::function<void()> onChange) override { changed = std::move(onChange); }
    // The desktop changes its scale and reports it, as the toolkit does.
    void change(TwipsPerPixel to)
    {
        value = to;
        if (changed)
            changed();
    }
};

struct FakeCursor final : Cursor {
    QPoint position;
    QPoint screenPos() const override { return position; }
};

struct FakeShell final : Shell {
    std::vector<QByteArray> links;
    void openLink(const QByteArray& link) override { links.push_back(link); }
};

struct FakeMessageBox final : MessageBox {
    struct Shown {
        QString title;
        QString text;
    };
    std::vector<Shown> shown;
    void warning(const QString& title, const QString& text) override { shown.push_back({title, text}); }
};

struct FakeBeeper final : Beeper {
    int beeps = 0;
    void beep() override { ++beeps; }
};

// Records each pop-up (its captions and where it opened) and answers with
// the item that `choose` picks; by default the menu is closed without a choice.
struct FakePopupMenus final : PopupMenus {
    struct Shown {
        QStringList captions;
        QPoint screenPos;
        bool openedByKey;
    };
    std::vector<Shown> shown;
    std::function<QAction*(QMenu&)> choose;

    QAction* popup(QMenu& menu, QPoint screenPos) override
    {
        QStringList captions;
        for (QAction* action : menu.actions())
            captions << action->text();
        shown.push_back({captions, screenPos, openedByKey()});
        return choose ? choose(menu) : nullptr;
    }

    // Chooses the item at an index of the menu.
    void chooseIndex(int index)
    {
        choose = [index](QMenu& menu) { return menu.actions().value(index); };
    }
};

// Keeps what was put on the clipboard, and how often.
struct FakeClipboard final : Clipboard {
    QString text;
    int copies = 0;
    void setText(const QString& copied) override
    {
        text = copied;
        ++copies;
    }
};

// A desktop where windows place themselves unless told otherwise; records
// the drags handed to the compositor.
struct FakeWindowSystem final : WindowSystem {
    bool placeThemselves = true;
    int systemMoves = 0;
    bool windowsPlaceThemselves() const override { return placeThemselves; }
    bool startSystemMove(QWidget&) override
    {
        ++systemMoves;
        return true;
    }
};

// Memory as much as a test says; by default no figure, so any file is taken.
struct FakeMemory final : SystemMemory {
    std::optional<std::uint64_t> value;
    std::optional<std::uint64_t> available() const override { return value; }
};

// Records what each save dialog offered and answers with `answer`, which
// sees the request; by default the dialog is cancelled.
struct FakeSaveDialog final : SaveDialog {
    std::vector<SaveRequest> asked;
    std::function<std::optional<SaveChoice>(const SaveRequest&)> answer;

    std::optional<SaveChoice> ask(QWidget&, const SaveRequest& request) override
    {
        asked.push_back(request);
        return answer ? answer(request) : std::nullopt;
    }
};

struct FakePlatform {
    FakeDisplay display;
    FakeCursor cursor;
    FakeShell shell;
    FakeMessageBox messageBox;
    FakeBeeper beeper;
    FakePopupMenus popupMenus;
    FakeWindowSystem windows;
    FakeClipboard clipboard;
    FakeMemory memory;
    FakeSaveDialog saveDialog;

    Platform platform()
    {
        return {display, cursor, shell, messageBox, beeper, popupMenus, windows, clipboard, memory, saveDialog};
    }
};
