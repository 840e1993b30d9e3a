"""End-to-end cases of the quote book on an X11 desktop (Xvfb with Openbox).

    python3 quotes_cases.py CASE      (KAMINOR_BIN names the program)
"""

import csv
import io
import os
import subprocess
import sys

from session import DEALER_PASSWORD, Session, SessionError, wait_until
from x11_cases import Window, check, returning_user

SAVE = "^Enregistrer le devis"
BOOK = "^Devis enregistr"


def type_into(s, title, text):
    """Types into the focused field of the program's window of that title."""
    window = s.wait_window(title, 15)
    s.type_into(window, text)
    return window


def press(s, window, key):
    """A key, as the keyboard gives it, to the program's window of that id once
    it is the active one (it may close while the key is on its way)."""
    try:
        s.activate(window)
        s.xdotool("key", key)
    except SessionError:
        pass


def save_quote(s, w, customer):
    s.key(w.id, "ctrl+s")
    dialog = type_into(s, SAVE, customer)
    press(s, dialog, "Return")  # from the name field: the default button, Save
    s.wait_no_window(SAVE, 15)


def export(s, target):
    """kaminor --export-quotes, as a script runs it: no display."""
    env = {k: v for k, v in s.env.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
    return subprocess.run([s.program, "--export-quotes", target], env=env, capture_output=True, text=True,
                          timeout=60)


def read_csv(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return list(csv.reader(f, delimiter=";"))


# --- the cases ------------------------------------------------------------------------------


def save_quit_find_reopen():
    """A dealer saves two quotes, quits, starts again, finds the first by
    searching for its customer and reopens it: the window shows that stove."""
    with Session("x11") as s:
        returning_user(s, **{"Password Prices": DEALER_PASSWORD}, MindBody=0, MindColor=0, MindDoorGlass=1)
        s.start()
        w = Window(s)
        w.click(42, 73)  # "Tessa"
        wait_until("Tessa", lambda: w.reference().startswith("TS-"), 10)
        tessa = w.reference()
        save_quote(s, w, "Durand-Lefevre")
        w.click(42, 121)  # "Zelta"
        wait_until("Zelta", lambda: w.reference().startswith("ZT-"), 10)
        save_quote(s, w, "Martin")
        book = os.path.join(s.env["XDG_DATA_HOME"], "Kaminor", "Devis.sqlite")
        check(os.path.isfile(book), "no quote book in the user's data folder")
        check(s.stop() == 0, "the program failed")

        s.start()
        w = Window(s)
        check(w.reference().startswith("ZT-"), "the window did not start on the last stove")
        s.key(w.id, "ctrl+o")
        window = type_into(s, BOOK, "lefevre")
        press(s, window, "Return")  # reopens the line the search left selected
        s.wait_no_window(BOOK, 15)
        wait_until("the quote's stove", lambda: w.reference() == tessa, 10)
        check(s.stop() == 0, "the program failed")


def cli_export():
    """While the program runs, a script exports the quotes; the file opens as
    a French spreadsheet reads it."""
    with Session("x11") as s:
        returning_user(s, **{"Password Prices": DEALER_PASSWORD})
        s.start()
        w = Window(s)
        reference = w.reference()
        save_quote(s, w, "Export; \"Test\"")
        target = os.path.join(s.root, "devis.csv")
        out = export(s, target)
        check(out.returncode == 0, "the export failed: %s" % out.stderr)
        with open(target, "rb") as f:
            raw = f.read()
        check(raw.startswith(b"\xef\xbb\xbf") and raw.endswith(b"\r\n"), "not UTF-8 with a BOM and CR LF lines")
        rows = read_csv(target)
        check(len(rows) == 2 and len(rows[0]) == len(rows[1]) == 17, rows)
        header, quote = rows
        check(header[:3] == ["Date", "Client", "Contact"], header)
        check(quote[1] == "Export; \"Test\"" and quote[4] == reference, quote)
        cost = quote[header.index("Coût final")]
        check("," in cost and "." not in cost, "not a French amount: " + cost)
        # The same from a script that asks for the standard output.
        piped = export(s, "-")
        check(piped.returncode == 0 and piped.stdout.lstrip("\ufeff").splitlines()[1].startswith(quote[0]),
              piped.stderr)
        check(s.stop() == 0, "the program failed")


CASES = {f.__name__: f for f in (save_quit_find_reopen, cli_export)}

if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in CASES:
        sys.exit("usage: quotes_cases.py " + "|".join(CASES))
    CASES[sys.argv[1]]()
    print(sys.argv[1], "passed")
