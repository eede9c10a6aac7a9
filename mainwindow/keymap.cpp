#include "mainwindow/keymap.h"

#include <iterator>

namespace {

struct KeyBinding {
    int key;
    Qt::KeyboardModifiers modifiers;
    KeyCommand command;
};

constexpr Qt::KeyboardModifiers plain = Qt::NoModifier;

const KeyBinding keyBindings[] = {
    {Qt::Key_Tab, plain, KeyCommand::nextHotspot},
    {Qt::Key_Backtab, Qt::ShiftModifier, KeyCommand::previousHotspot},
    {Qt::Key_Backtab, plain, KeyCommand::previousHotspot},
    {Qt::Key_Tab, Qt::ShiftModifier, KeyCommand::previousHotspot},
    {Qt::Key_Return, plain, KeyCommand::activate},
    {Qt::Key_Enter, plain, KeyCommand::activate},
    {Qt::Key_Space, plain, KeyCommand::activate},
    {Qt::Key_Escape, plain, KeyCommand::dropHighlight},
    {Qt::Key_Up, plain, KeyCommand::lineUp},
    {Qt::Key_Down, plain, KeyCommand::lineDown},
    {Qt::Key_PageUp, plain, KeyCommand::pageUp},
    {Qt::Key_PageDown, plain, KeyCommand::pageDown},
    {Qt::Key_Home, plain, KeyCommand::top},
    {Qt::Key_Home, Qt::ControlModifier, KeyCommand::top},
    {Qt::Key_End, plain, KeyCommand::bottom},
    {Qt::Key_End, Qt::ControlModifier, KeyCommand::bottom},
    {Qt::Key_Left, plain, KeyCommand::left},
    {Qt::Key_Right, plain, KeyCommand::right},
    {Qt::Key_Menu, plain, KeyCommand::colourMenu},
    {Qt::Key_F10, Qt::ShiftModifier, KeyCommand::colourMenu},
    {Qt::Key_C, Qt::ControlModifier, KeyCommand::copy},
    {Qt::Key_Insert, Qt::ControlModifier, KeyCommand::copy},
    {Qt::Key_S, Qt::ControlModifier, KeyCommand::save},
};

} // namespace

KeyCommand keyCommand(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys of the number pad count as the same keys elsewhere.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    for (const KeyBinding& binding : keyBindings) {
        if (binding.key == key && binding.modifiers == held)
            return binding.command;
    }
    return KeyCommand::none;
}
