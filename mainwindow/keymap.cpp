/*
 * Maps a key and its modifiers to the main window's action by searching a fixed table in order.
 * Each row pairs one key with one exact modifier set, and small helpers build the scroll and zoom
 * actions that carry their step. keyAction drops the keypad flag and returns the first row where
 * both key and modifiers match exactly, or a default action whose command is none.
 */
#include "mainwindow/keymap.h"

#include <iterator>

namespace {

// One table row: a key, the exact modifiers it needs, and what it does.
struct KeyBinding {
    int key;
    Qt::KeyboardModifiers modifiers;
    KeyAction action;
};

constexpr Qt::KeyboardModifiers plain = Qt::NoModifier;
using Slider = QAbstractSlider;

// The step is the slider action the key performs; for example, Page Down gives a vertical
// SliderPageStepAdd.
constexpr KeyAction scrollLines(Slider::SliderAction step)
{
    return {KeyCommand::scroll, {Qt::Vertical, step}};
}

constexpr KeyAction scrollColumns(Slider::SliderAction step)
{
    return {KeyCommand::scroll, {Qt::Horizontal, step}};
}

// The scroll step stays value-initialised here; only the zoom step is read.
constexpr KeyAction zoom(ArtZoomStep step)
{
    return {KeyCommand::zoom, {}, step};
}

// Modifiers must match exactly, so each form a key can arrive in needs its own row, as the four
// Tab and Backtab rows and the plain and Ctrl forms of Home and End show.
const KeyBinding keyBindings[] = {
    {Qt::Key_Tab, plain, KeyCommand::nextHotspot},
    {Qt::Key_Backtab, Qt::ShiftModifier, KeyCommand::previousHotspot},
    {Qt::Key_Backtab, plain, KeyCommand::previousHotspot},
    {Qt::Key_Tab, Qt::ShiftModifier, KeyCommand::previousHotspot},
    {Qt::Key_Return, plain, KeyCommand::activate},
    {Qt::Key_Enter, plain, KeyCommand::activate},
    {Qt::Key_Space, plain, KeyCommand::activate},
    {Qt::Key_Escape, plain, KeyCommand::dropHighlight},
    {Qt::Key_Up, plain, scrollLines(Slider::SliderSingleStepSub)},
    {Qt::Key_Down, plain, scrollLines(Slider::SliderSingleStepAdd)},
    {Qt::Key_PageUp, plain, scrollLines(Slider::SliderPageStepSub)},
    {Qt::Key_PageDown, plain, scrollLines(Slider::SliderPageStepAdd)},
    {Qt::Key_Home, plain, scrollLines(Slider::SliderToMinimum)},
    {Qt::Key_Home, Qt::ControlModifier, scrollLines(Slider::SliderToMinimum)},
    {Qt::Key_End, plain, scrollLines(Slider::SliderToMaximum)},
    {Qt::Key_End, Qt::ControlModifier, scrollLines(Slider::SliderToMaximum)},
    {Qt::Key_Left, plain, scrollColumns(Slider::SliderSingleStepSub)},
    {Qt::Key_Right, plain, scrollColumns(Slider::SliderSingleStepAdd)},
    {Qt::Key_Menu, plain, KeyCommand::colourMenu},
    {Qt::Key_F10, Qt::ShiftModifier, KeyCommand::colourMenu},
    {Qt::Key_C, Qt::ControlModifier, KeyCommand::copy},
    {Qt::Key_Insert, Qt::ControlModifier, KeyCommand::copy},
    // Plus is a shifted key on many layouts, so Ctrl+Shift+= counts too.
    {Qt::Key_Equal, Qt::ControlModifier, zoom(ArtZoomStep::in)},
    {Qt::Key_Plus, Qt::ControlModifier, zoom(ArtZoomStep::in)},
    {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, zoom(ArtZoomStep::in)},
    {Qt::Key_Minus, Qt::ControlModifier, zoom(ArtZoomStep::out)},
    {Qt::Key_0, Qt::ControlModifier, zoom(ArtZoomStep::reset)},
    {Qt::Key_S, Qt::ControlModifier, KeyCommand::save},
};

} // namespace

KeyAction keyAction(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys of the number pad count as the same keys elsewhere.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    for (const KeyBinding& binding : keyBindings) {
        // Exact equality: Ctrl+Shift+C matches no row and gives none.
        if (binding.key == key && binding.modifiers == held)
            return binding.action;
    }
    return {};
}
