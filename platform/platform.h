#pragma once

#include "platform/beeper.h"
#include "platform/clipboard.h"
#include "platform/cursor.h"
#include "platform/displayscale.h"
#include "platform/messagebox.h"
#include "platform/popupmenus.h"
#include "platform/savedialog.h"
#include "platform/shell.h"
#include "platform/systemmemory.h"
#include "platform/windowsystem.h"

// Every seam between the viewer and the desktop. The program wires in the Qt
// implementations (qtseams.h); tests wire in doubles.
struct Platform {
    DisplayScale& display;
    Cursor& cursor;
    Shell& shell;
    MessageBox& messageBox;
    Beeper& beeper;
    PopupMenus& popupMenus;
    WindowSystem& windows;
    Clipboard& clipboard;
    SystemMemory& memory;
    SaveDialog& saveDialog;
};
