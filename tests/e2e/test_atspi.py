"""Reads the running program's accessible tree through AT-SPI, as a screen
reader does. Started by test_atspi.sh, which provides the X server, the buses
and the program (a first run: the about window comes first)."""

import subprocess
import sys
import time

import pyatspi

GROUPS = {
    "Modèle", "Couleur du corps", "Cotés du poêle", "Plaque de dessus", "Porte verre sérigraphié",
    "Porte de bûcher", "Tablette chauffe-plat", "Crédit d'impôt (à confirmer)", "TVA",
}


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def poll(what, limit, probe):
    """The first true value of probe() within limit seconds."""
    end = time.monotonic() + limit
    while True:
        try:
            value = probe()
        except Exception as error:  # the tree changes while it is read
            value = None
            last = error
        else:
            last = None
        if value:
            return value
        if time.monotonic() > end:
            fail(what + ("" if last is None else " (%s)" % last))
        time.sleep(0.2)


def descendants(root):
    return pyatspi.findAllDescendants(root, lambda o: o is not None)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name and app.name.lower() == "kaminor":
            return app
    return None


def named(root, name, roles):
    for o in descendants(root):
        if o.name == name and o.getRoleName() in roles:
            return o
    return None


def press(obj):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    fail("no press action on " + obj.name)


def picture(app):
    for o in descendants(app):
        if o.getRoleName() == "image" and o.name and o.name != "Kaminor":
            return o
    return None


def main():
    app = poll("the program does not appear on the accessibility bus", 30, application)

    # A first run opens the about window; its OK button closes it.
    ok = poll("no OK button in the about window", 15,
              lambda: named(app, "Ok", {"push button"}))
    press(ok)
    window = poll("no main window", 10, lambda: named(app, "Kaminor", {"frame", "window"}))
    poll("the about window stays open", 10,
         lambda: not any(o.getRoleName() == "dialog" for o in app))

    found = poll("the nine groups are not all named", 10,
                 lambda: (lambda names: names if GROUPS <= names else None)(
                     {o.name for o in descendants(window) if o.getRoleName() in {"panel", "grouping", "filler"}}))
    print("groups:", ", ".join(sorted(GROUPS & found)))

    stove = poll("no picture of the stove", 10, lambda: picture(window))
    if stove.name != "Kolda Gris":
        fail("the picture is named %r" % stove.name)
    if "Cotés : Acier laqué gris argent" not in stove.description:
        fail("the picture's description is %r" % stove.description)
    print("picture:", stove.name, "/", stove.description.splitlines()[0].strip())

    # A key press changes the model: the picture follows.
    model = poll("no model button", 10, lambda: named(window, "Kolda", {"radio button"}))
    model.queryComponent().grabFocus()
    poll("the model button does not take the focus", 10,
         lambda: model.getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "key", "Down"], check=True, timeout=10)
    poll("the picture does not follow the key press", 10,
         lambda: picture(window).name == "Tessa Gris" and "Tessa" in picture(window).description)
    print("after Down:", picture(window).name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
