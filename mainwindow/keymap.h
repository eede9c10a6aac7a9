#pragma once

#include <Qt>

// What a key does in the main window.
enum class KeyCommand {
    none,
    nextHotspot,     // Tab
    previousHotspot, // Shift+Tab
    activate,        // Enter, Space: what a click on the hotspot does
    dropHighlight,   // Escape
    lineUp,
    lineDown,
    pageUp,
    pageDown,
    top,             // Home, Ctrl+Home
    bottom,          // End, Ctrl+End
    left,
    right,
    colourMenu,      // the Menu key, Shift+F10
    copy,            // Ctrl+C, Ctrl+Insert
    zoomIn,          // Ctrl+=, Ctrl++ (also the number pad's)
    zoomOut,         // Ctrl+-
    zoomReset,       // Ctrl+0: the display's own size
};

// The command of a key with its modifiers (the keypad's flag aside).
KeyCommand keyCommand(int key, Qt::KeyboardModifiers modifiers);
