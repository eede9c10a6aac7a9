#pragma once

#include <Qt>

#include "art/artview.h"

// What a key does in the main window.
enum class KeyCommand {
    none,
    nextHotspot,     // Tab
    previousHotspot, // Shift+Tab
    activate,        // Enter, Space: what a click on the hotspot does
    dropHighlight,   // Escape
    scroll,          // the arrows, Page Up and Down, Home, End: the key's scroll step
    colourMenu,      // the Menu key, Shift+F10
    copy,            // Ctrl+C, Ctrl+Insert
    zoom,            // Ctrl+=, Ctrl++, Ctrl+-, Ctrl+0: the key's zoom step
    save,            // Ctrl+S
};

struct KeyAction {
    KeyCommand command = KeyCommand::none;
    ArtScroll step{};                    // for KeyCommand::scroll
    ArtZoomStep zoom = ArtZoomStep::reset; // for KeyCommand::zoom
};

// The action of a key with its modifiers (the keypad's flag aside).
KeyAction keyAction(int key, Qt::KeyboardModifiers modifiers);
