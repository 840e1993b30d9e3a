"""End-to-end cases on a Wayland desktop: Weston's headless backend.

    python3 wayland_cases.py CASE      (KAMINOR_BIN names the program)

A Wayland client is never told where its window is; the program must keep the
place it was given and still remember the window's size.
"""

import sys
import time

from session import Session, SessionError, wait_until


def check(condition, message):
    if not condition:
        raise SessionError(message)


def size_across_starts():
    """A start, a SIGTERM that ends the program and saves, the bounds in the
    file; a second start at the stored size that also ends on SIGTERM."""
    with Session("wayland", screen=(1600, 1000)) as s:
        s.write_prefs({"Date Launch": "2020-01-02 03:04:05", "Auto Check Update": "False",
                       "Fenetre Win": "40,80,1000,760", "MindBody": "2"})
        for start in (1, 2):
            stamp = s.read_prefs()["Date Launch"]
            s.start()
            # The second SIGTERM comes early, maybe during the start-up: it must
            # end the program just the same.
            time.sleep(2 if start == 1 else 0.5)
            check(s.app.poll() is None, "the program ended by itself: " + s.log())
            code = s.stop()
            check(code == 0, "start %d: exit code %s: %s" % (start, code, s.log()))
            prefs = s.read_prefs()
            check(prefs["Date Launch"] != stamp, "start %d did not save" % start)
            check(prefs["Fenetre Win"] == "40,80,1000,760",
                  "start %d saved the bounds %s" % (start, prefs["Fenetre Win"]))
            check(prefs["MindBody"] == "2", "the selection was lost")


def first_run_ends():
    """A first run shows the about window; a SIGTERM still ends the program,
    closing the window, and saves."""
    with Session("wayland") as s:
        s.start()
        time.sleep(2)
        check(s.app.poll() is None, "the program ended by itself: " + s.log())
        check(s.stop() == 0, "the program failed: " + s.log())
        prefs = s.read_prefs()
        check("Fenetre Win" in prefs, "nothing saved: %r" % prefs)


CASES = {f.__name__: f for f in (size_across_starts, first_run_ends)}

if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in CASES:
        sys.exit("usage: wayland_cases.py " + "|".join(CASES))
    CASES[sys.argv[1]]()
    print(sys.argv[1], "passed")
