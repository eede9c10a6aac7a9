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
    save,            // Ctrl+S
};

// The command of a key with its modifiers (the keypad's flag aside).
KeyCommand keyCommand(int key, Qt::KeyboardModifiers modifiers);
