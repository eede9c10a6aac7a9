#!/usr/bin/python3
"""Reads and drives the viewer through AT-SPI, the accessibility bus that
screen readers use (pyatspi). Each command prints one line per check, "ok" or
"FAIL", and exits 1 when a check failed.

  a11y.py tree
      the main window, its controls and what they report
  a11y.py menu BUTTON [--items A,B] [--checked A] [--pause FILE] [--choose ITEM]
      presses BUTTON, which must answer at once, finds the pop-up menu it
      opens, checks its items and check marks, and chooses an item; with
      --pause it creates FILE.open while the menu is open and waits for
      FILE.go before it goes on, so that the caller can look at the screen
  a11y.py press BUTTON
      presses a button
  a11y.py focus KEYS TARGET GRAB
      types KEYS (xdotool key names, comma separated) into the viewer and
      waits for the focus event of the button TARGET, then sets the focus on
      the button GRAB as a screen reader does (Component.GrabFocus) and waits
      for its focus event

Waits are on the accessibility tree and its events, each with a deadline
(E2E_WAIT seconds), never a fixed sleep.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "Orvelle Art Viewer"
CAPTION = "Quillfen Art Pack 01"
WAIT = float(os.environ.get("E2E_WAIT", "60"))
failures = 0


def check(what, passed, detail=""):
    global failures
    if passed:
        print(f"ok    {what}", file=sys.stderr)
    else:
        failures += 1
        print(f"FAIL  {what}{': ' + detail if detail else ''}", file=sys.stderr)
    return passed


def states(acc):
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def children(acc):
    return [c for c in acc if c is not None]


def find_app():
    deadline = time.monotonic() + WAIT
    while True:
        for app in children(pyatspi.Registry.getDesktop(0)):
            if app.name == APP_NAME and children(app):
                return app
        if time.monotonic() > deadline:
            check(f"the viewer is on the accessibility bus as {APP_NAME!r}", False)
            sys.exit(1)
        time.sleep(0.05)


def main_window(app):
    for window in children(app):
        if window.name == CAPTION:
            return window
    return None


def find(acc, name):
    for child in children(acc):
        if child.name == name:
            return child
        found = find(child, name)
        if found is not None:
            return found
    return None


def action_index(acc, name):
    actions = acc.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == name:
            return i
    return -1


def press(acc):
    """Runs the Press action; returns how long the call took (s)."""
    started = time.monotonic()
    acc.queryAction().doAction(action_index(acc, "Press"))
    return time.monotonic() - started


def check_tree(app):
    window = main_window(app)
    if not check(f"the application has a window named {CAPTION!r}", window is not None,
                 str([c.name for c in children(app)])):
        return
    check("the main window's role is frame or window", window.getRoleName() in ("frame", "window"),
          window.getRoleName())
    controls = children(window)
    unnamed = [c.getRoleName() for c in controls if not c.name and "showing" in states(c)]
    check("no unnamed control of the window is showing (lines and pictures are left out)", not unnamed,
          str(unnamed))
    check("no line of the skin is in the tree", not [c for c in controls if c.getRoleName() == "filler"
                                                    and "showing" in states(c)])
    buttons = [c for c in controls if c.getRoleName() == "push button"]
    for button in buttons:
        check(f"button {button.name!r} can be pressed", action_index(button, "Press") >= 0)
    for name in ("Zorrid-", "Kettro", "vEnDrak", "Flannock", "qvt", "Close", "Pack information", "Contact"):
        button = find(window, name)
        check(f"{name!r} is a showing push button", button is not None and button.getRoleName() == "push button"
              and "showing" in states(button))
    showing = {b.name for b in buttons if "showing" in states(b)}
    music = showing & {"Music off", "Music on", "Music unavailable"}
    check("exactly one music control is showing", len(music) == 1, str(sorted(music)))
    focusable = [c for c in controls if "focusable" in states(c) and c.getRoleName() == "text"]
    for text in focusable:
        check(f"the focus-holding text box has a name ({text.name!r})", bool(text.name.strip()))
    art = find(window, "Art area")
    check("the art area can be pressed for its menu", art is not None and action_index(art, "Press") >= 0)


def pause(name):
    open(name + ".open", "w").close()
    deadline = time.monotonic() + WAIT
    while not os.path.exists(name + ".go") and time.monotonic() < deadline:
        time.sleep(0.05)


def open_menu(app, button_name, items, checked, choose, pause_file):
    button = find(main_window(app), button_name)
    if not check(f"{button_name!r} is in the tree", button is not None):
        return
    found = {}

    def on_showing(source, detail1):
        if detail1 == 1 and source.getRoleName() == "popup menu":
            found["menu"] = source
            return True
        return False

    def do_press():
        found["took"] = press(button)

    listen("object:state-changed:showing", on_showing, do_press)

    check(f"pressing {button_name!r} returns (took {found.get('took', -1) * 1000:.0f} ms)", "took" in found)
    menu = found.get("menu")
    if not check(f"pressing {button_name!r} opens a pop-up menu", menu is not None):
        return
    check("the menu is still open after the press returned", "showing" in states(menu))
    entries = menu_entries(menu, items)
    names = [e.name for e in entries]
    print(f"      menu items: {names}", file=sys.stderr)
    if items is not None:
        check("the menu lists the expected items", names == items, f"{names} != {items}")
    if checked is not None:
        marked = [e.name for e in entries if "checked" in states(e)]
        check(f"only {checked!r} reports the checked state", marked == [checked], str(marked))
    if pause_file is not None:
        pause(pause_file)
    if choose is None:
        return
    item = next((e for e in entries if e.name == choose), None)
    if not check(f"the menu has an item {choose!r}", item is not None):
        return
    press(item)
    deadline = time.monotonic() + WAIT
    while "showing" in states(menu) and time.monotonic() < deadline:
        time.sleep(0.05)
    check(f"choosing {choose!r} closes the menu", "showing" not in states(menu))


def menu_entries(menu, expected):
    """The menu's items as the bus gives them. On a busy machine an item can
    be missing from the first reading just after the menu shows (the bus
    gives no object for it yet): with the expected names given, the items are
    read again until they are all there or the wait runs out."""
    deadline = time.monotonic() + WAIT
    while True:
        entries = children(menu)
        if expected is None or [e.name for e in entries] == expected or time.monotonic() > deadline:
            return entries
        time.sleep(0.1)


def listen(event_name, on_event, start):
    """Runs start() from the event loop and hears EVENT_NAME until
    on_event(source, detail1) returns True or the wait runs out."""
    def heard(event):
        try:
            if on_event(event.source, event.detail1):
                pyatspi.Registry.stop()
        except Exception:  # an object gone before it could be read
            pass

    def run():
        start()
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(heard, event_name)
    GLib.idle_add(run)
    timeout = GLib.timeout_add(int(WAIT * 1000), give_up)
    pyatspi.Registry.start()
    GLib.source_remove(timeout)
    pyatspi.Registry.deregisterEventListener(heard, event_name)


def wait_for_focus(name, start):
    """Runs start() and listens to focus changes until NAME gets the focus;
    returns the (name, role) of every object that got it."""
    heard = []

    def on_focused(source, detail1):
        if detail1 != 1:
            return False
        heard.append((source.name, source.getRoleName()))
        return source.name == name

    listen("object:state-changed:focused", on_focused, start)
    return heard


def follow_focus(app, keys, target, grab):
    window = main_window(app)
    heard = wait_for_focus(target, lambda: subprocess.run(["xdotool", "key", "--delay", "100"] + keys.split(","),
                                                          check=False))
    print(f"      focus went to: {heard}", file=sys.stderr)
    check(f"typing {keys} reports {target!r}, push button, as focused", (target, "push button") in heard, str(heard))
    button = find(window, target)
    check(f"{target!r} is focused in the tree", button is not None and "focused" in states(button))
    grabbed = find(window, grab)
    if not check(f"{grab!r} is in the tree", grabbed is not None):
        return
    heard = wait_for_focus(grab, lambda: grabbed.queryComponent().grabFocus())
    check(f"GrabFocus on {grab!r} moves the focus there", (grab, "push button") in heard, str(heard))
    check(f"{target!r} is no longer focused", "focused" not in states(button))


def option(args, name):
    if name in args:
        return args[args.index(name) + 1]
    return None


def main(args):
    app = find_app()
    if args[0] == "tree":
        check_tree(app)
    elif args[0] == "press":
        button = find(main_window(app), args[1])
        if check(f"{args[1]!r} is in the tree", button is not None):
            press(button)
    elif args[0] == "focus":
        follow_focus(app, args[1], args[2], args[3])
    elif args[0] == "menu":
        items = option(args, "--items")
        open_menu(app, args[1], items.split(",") if items is not None else None, option(args, "--checked"),
                  option(args, "--choose"), option(args, "--pause"))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
