#!/usr/bin/python3
"""What a screen reader reads of dorvanel through AT-SPI, checked against what it should.

    accessibility_tree.py opened   the window as it opens: application, frame, two text fields
    accessibility_tree.py press    the frame's press action, described, starts a run
    accessibility_tree.py run      the first field after a run reads "dorvanel", the second " "
    accessibility_tree.py menu PATIENCE WINDOW ENTRY...
                                   the X window's context menu, opened with a right click,
                                   reads the entries given, in order

Waits for the tree to show what it should, then prints the tree and exits 0; prints what it
found instead and exits 1 when it does not within the patience given in seconds (default 30).
"""
import subprocess
import sys
import time

import pyatspi

FIELDS = {"Top-left text": "nothing here", "Bottom-right text": "gone world"}
AFTER_A_RUN = {"Top-left text": "dorvanel", "Bottom-right text": " "}


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def describe(node, depth=0):
    lines = ["  " * depth + f"{node.getRoleName()} {node.name!r} text={text_of(node)!r}"]
    for child in node:
        lines += describe(child, depth + 1)
    return lines


def problems(expected_texts):
    """What is wrong with the tree now; nothing when it is as it should be."""
    apps = [app for app in pyatspi.Registry.getDesktop(0) if app and app.name == "dorvanel"]
    if len(apps) != 1:
        return [f"{len(apps)} applications named dorvanel"], None
    app = apps[0]
    frames = [child for child in app if child.getRole() == pyatspi.ROLE_FRAME]
    if len(frames) != 1 or frames[0].name != "dorvanel" or not frames[0].description:
        return ["no frame named dorvanel, with a description, in the application"], app
    texts = {child.name: text_of(child) for child in frames[0] if child.getRole() == pyatspi.ROLE_TEXT}
    if texts != expected_texts:
        return [f"the frame's text fields are {texts}, not {expected_texts}"], app
    return [], app


def press(frame):
    """Presses the frame as assistive technology does; what went wrong, or nothing."""
    action = frame.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        return [f"the frame's actions are {names}, with no Press"]
    index = names.index("Press")
    if not action.getDescription(index):
        return ["the frame's Press action has no description"]
    if not action.doAction(index):
        return ["the frame's Press action failed"]
    return []


def read_menu(window, patience):
    """Opens the window's context menu with a right click and gives the items' names, or None.

    Qt keeps popup menus out of the application's children: a screen reader meets a menu as it
    shows, through the event, and so does this."""
    from gi.repository import GLib

    read = []

    def on_showing(event):
        menu = event.source
        if event.detail1 == 1 and menu.getRole() == pyatspi.ROLE_POPUP_MENU:
            read.append([item.name for item in menu if item.getRole() != pyatspi.ROLE_SEPARATOR])
            pyatspi.Registry.stop()

    def right_click():
        subprocess.run(["xdotool", "mousemove", "--sync", "--window", window, "300", "300",
                        "click", "3"], check=True)
        return False

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    GLib.idle_add(right_click)
    GLib.timeout_add(int(patience * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()
    return read[0] if read else None


def wait_for(check, patience):
    """Waits for check() to find no problem; prints the tree, and the problems if it never did."""
    deadline = time.monotonic() + patience
    while True:
        found, app = check()
        if not found or time.monotonic() > deadline:
            break
        time.sleep(0.2)
    if app is not None:
        print("\n".join(describe(app)))
    for problem in found:
        print("accessibility test:", problem, file=sys.stderr)
    return 1 if found else 0


def main():
    if sys.argv[1:2] == ["press"]:
        found, app = problems(FIELDS)
        if not found:
            found = press([child for child in app if child.getRole() == pyatspi.ROLE_FRAME][0])
        for problem in found:
            print("accessibility test:", problem, file=sys.stderr)
        return 1 if found else 0
    patience = float(sys.argv[2]) if len(sys.argv) > 2 else 30
    if sys.argv[1:2] == ["menu"]:
        read = read_menu(sys.argv[3], patience)
        print(f"the menu reads {read}")
        return 0 if read == sys.argv[4:] else 1
    expected = AFTER_A_RUN if sys.argv[1:2] == ["run"] else FIELDS
    return wait_for(lambda: problems(expected), patience)


if __name__ == "__main__":
    sys.exit(main())
