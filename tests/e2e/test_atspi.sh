#!/bin/bash
# The program's accessible tree as a screen reader reads it: an X server of
# its own (Xvfb on a free display, Openbox), a private D-Bus session, the
# accessibility bus, the program on a temporary home, and the tree read with
# pyatspi by test_atspi.py. Everything started here is stopped on exit.
#
#   test_atspi.sh <kaminor executable>
# Exit status: 0 passed, 1 failed, 77 a tool is missing (the test is skipped;
# it fails instead under KAMINOR_REQUIRE_TOOLS=1).
set -u

program=${1:?usage: test_atspi.sh <kaminor executable>}
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # Debian's interpreter, the one that has pyatspi

. "$here/../require_tools.sh"
require_tools Xvfb openbox dbus-daemon xdotool /usr/libexec/at-spi-bus-launcher "$python"
"$python" -c 'import pyatspi' 2>/dev/null || tool_missing "pyatspi (python3-pyatspi)"

work=$(mktemp -d "${TMPDIR:-/tmp}/kaminor-atspi.XXXXXX")
chmod 700 "$work"
pids=()

cleanup() {
    local pid
    # Last started, first stopped; each one by its own id (the bus launcher by
    # its process group, which holds the accessibility bus and registry it started).
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill -- "$pid" 2>/dev/null
    done
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]#-}
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- "${pids[i]}" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# waits until the command succeeds, at most $1 seconds
wait_for() {
    local limit=$1
    shift
    for _ in $(seq $((limit * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# An X server on a display it chooses itself.
exec 3>"$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x900x24 >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
if ! wait_for 20 test -s "$work/display"; then
    echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

# A private session bus.
dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$work/bus" >/dev/null 2>&1 &
pids+=($!)
if ! wait_for 10 test -s "$work/bus"; then
    echo "FAIL: no session bus"; exit 1
fi
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)

# The accessibility bus, in a process group of its own.
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=("-$!")

# The texts checked are the French ones.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 LANG=fr_FR.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= \
    "$program" >"$work/kaminor.log" 2>&1 &
pids+=($!)

"$python" "$here/test_atspi.py"
status=$?
if [ $status -ne 0 ]; then
    echo "--- program output"; cat "$work/kaminor.log"
    echo "--- accessibility bus"; cat "$work/atspi.log"
fi
exit $status
