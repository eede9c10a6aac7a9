#include "mainwindow/keyboardhighlight.h"

#include "platform/hotspotlabel.h"
#include "platform/popupmenus.h"

KeyboardHighlight::KeyboardHighlight(std::vector<KeyStop> stops, KeyActions actions, PopupMenus& menus)
    : stops_(std::move(stops)), actions_(std::move(actions)), menus_(menus)
{
}

bool KeyboardHighlight::keyPress(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    const KeyCommand command = keyCommand(key, modifiers);
    if (command == KeyCommand::none || stopped_)
        return command != KeyCommand::none;
    const bool opens = command == KeyCommand::activate || command == KeyCommand::colourMenu ||
                       command == KeyCommand::copy || command == KeyCommand::save;
    if (!(autoRepeat && opens))
        run(command);
    return true;
}

void KeyboardHighlight::run(KeyCommand command)
{
    switch (command) {
    case KeyCommand::nextHotspot:
        return move(1);
    case KeyCommand::previousHotspot:
        return move(-1);
    case KeyCommand::activate:
        return activate();
    case KeyCommand::dropHighlight:
        return drop();
    case KeyCommand::lineUp:
        return actions_.scroll(ArtScroll::lineUp);
    case KeyCommand::lineDown:
        return actions_.scroll(ArtScroll::lineDown);
    case KeyCommand::pageUp:
        return actions_.scroll(ArtScroll::pageUp);
    case KeyCommand::pageDown:
        return actions_.scroll(ArtScroll::pageDown);
    case KeyCommand::top:
        return actions_.scroll(ArtScroll::top);
    case KeyCommand::bottom:
        return actions_.scroll(ArtScroll::bottom);
    case KeyCommand::left:
        return actions_.scroll(ArtScroll::left);
    case KeyCommand::right:
        return actions_.scroll(ArtScroll::right);
    case KeyCommand::colourMenu: {
        const OpenedByKey byKey(menus_);
        return actions_.colourMenu();
    }
    case KeyCommand::copy:
        return actions_.copy();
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
            return moveTo(stop);
    }
}

void KeyboardHighlight::moveTo(int stop)
{
    unfocusLabel();
    at_ = stop;
    last_ = stop;
    const KeyStop& here = stops_.at(static_cast<std::size_t>(stop));
    here.highlight();
    focusedLabel_ = here.label();
    if (focusedLabel_)
        focusedLabel_->setKeyboardFocused(true);
}

void KeyboardHighlight::activate()
{
    if (!at_ || !offered(*at_))
        return;
    const int stop = *at_;
    {
        const OpenedByKey byKey(menus_);
        emit stops_.at(static_cast<std::size_t>(stop)).label()->clicked();
    }
    // The click may have ended the program, or the pointer taken the
    // highlight while a menu was open. Otherwise the highlight shows again:
    // a music switch is replaced by the other one.
    if (!stopped_ && at_ == stop && offered(stop))
        moveTo(stop);
}

void KeyboardHighlight::drop()
{
    if (!at_)
        return;
    at_.reset();
    unfocusLabel();
    actions_.clearHighlight();
}

void KeyboardHighlight::pointerMoved()
{
    at_.reset();
    unfocusLabel();
}

void KeyboardHighlight::focusOn(const HotspotLabel* label)
{
    if (stopped_)
        return;
    for (int stop = 0; stop < static_cast<int>(stops_.size()); ++stop) {
        if (offered(stop) && stops_[static_cast<std::size_t>(stop)].label() == label)
            return moveTo(stop);
    }
}

void KeyboardHighlight::stop()
{
    stopped_ = true;
    at_.reset();
    unfocusLabel();
}

void KeyboardHighlight::unfocusLabel()
{
    if (focusedLabel_)
        focusedLabel_->setKeyboardFocused(false);
    focusedLabel_ = nullptr;
}
