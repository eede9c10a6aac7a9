#include "mainwindow/keyboardhighlight.h"

#include "platform/hotspotlabel.h"
#include "platform/popupmenus.h"

KeyboardHighlight::KeyboardHighlight(std::vector<KeyStop> stops, KeyActions actions, PopupMenus& menus)
    : stops_(std::move(stops)), actions_(std::move(actions)), menus_(menus)
{
}

bool KeyboardHighlight::keyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    const KeyAction action = keyAction(key, modifiers);
    const KeyCommand command = action.command;
    if (command == KeyCommand::none || stopped_)
        return command != KeyCommand::none;
    const bool opens = command == KeyCommand::activate || command == KeyCommand::colourMenu ||
                       command == KeyCommand::copy || command == KeyCommand::save;
    if (!(autoRepeat && opens))
        run(action);
    return true;
}

void KeyboardHighlight::run(const KeyAction& action)
{
    switch (action.command) {
    case KeyCommand::nextHotspot:
        return move(1);
    case KeyCommand::previousHotspot:
        return move(-1);
    case KeyCommand::activate:
        return activate();
    case KeyCommand::dropHighlight:
        return drop();
    case KeyCommand::scroll:
        return actions_.scroll(action.step);
    case KeyCommand::colourMenu: {
        const OpenedByKey byKey(menus_);
        return actions_.colourMenu();
    }
    case KeyCommand::copy:
        return actions_.copy();
    case KeyCommand::zoom:
        return actions_.zoom(action.zoom);
    case KeyCommand::save:
        return actions_.save();
    case KeyCommand::none:
        return;
    }
}

bool KeyboardHighlight::offered(int stop) const
{
    const HotspotLabel* label = stops_.at(static_cast<std::size_t>(stop)).label();
    return label && !label->isHidden();
}

// From the stop the keyboard was on last, to the next one offered in the
// direction, round the ends; the first Tab goes to the first stop, the first
// Shift+Tab to the last.
void KeyboardHighlight::move(int direction)
{
    const int count = static_cast<int>(stops_.size());
    int stop = last_ ? *last_ : (direction > 0 ? count - 1 : 0);
    for (int tried = 0; tried < count; ++tried) {
        stop = (stop + direction + count) % count;
        if (offered(stop))
            return moveTo(stop, focusedLabel());
    }
}

HotspotLabel* KeyboardHighlight::focusedLabel() const
{
    return at_ ? stops_.at(static_cast<std::size_t>(*at_)).label() : nullptr;
}

// before: the label the highlight was on, as screen readers were last told.
void KeyboardHighlight::moveTo(int stop, HotspotLabel* before)
{
    at_ = stop;
    last_ = stop;
    stops_.at(static_cast<std::size_t>(stop)).highlight();
    reportFocus(before);
}

void KeyboardHighlight::leave()
{
    HotspotLabel* before = focusedLabel();
    at_.reset();
    reportFocus(before);
}

void KeyboardHighlight::reportFocus(HotspotLabel* before)
{
    HotspotLabel* now = focusedLabel();
    if (before && before != now)
        before->reportFocus(true);
    if (now)
        now->reportFocus(now != before);
}

void KeyboardHighlight::activate()
{
    if (!at_ || !offered(*at_))
        return;
    const int stop = *at_;
    HotspotLabel* before = focusedLabel();
    {
        const OpenedByKey byKey(menus_);
        emit before->clicked();
    }
    // The click may have ended the program, or the pointer taken the
    // highlight while a menu was open. Otherwise the highlight shows again:
    // a music switch is replaced by the other one.
    if (!stopped_ && at_ == stop && offered(stop))
        moveTo(stop, before);
}

void KeyboardHighlight::drop()
{
    if (!at_)
        return;
    leave();
    actions_.clearHighlight();
}

void KeyboardHighlight::pointerMoved()
{
    leave();
}

void KeyboardHighlight::focusOn(const HotspotLabel* label)
{
    if (stopped_)
        return;
    for (int stop = 0; stop < static_cast<int>(stops_.size()); ++stop) {
        if (offered(stop) && stops_[static_cast<std::size_t>(stop)].label() == label)
            return moveTo(stop, focusedLabel());
    }
}

void KeyboardHighlight::stop()
{
    stopped_ = true;
    leave();
}
