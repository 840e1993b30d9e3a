#!/bin/bash
# The harnesses of the tests that need outside tools, on a PATH that holds none
# of those tools: each is skipped (exit status 77) on a developer's machine, and
# fails (exit status 1) under KAMINOR_REQUIRE_TOOLS=1, as make test sets it.
set -u
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/kaminor-tools.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The shell's own helpers only.
mkdir -p "$work/bin" "$work/home"
for tool in sh bash dirname mkdir cat; do
    ln -s "$(command -v "$tool")" "$work/bin/$tool"
done

e2e_session() { /usr/bin/python3 -c "import sys; sys.path.insert(0, '$here/e2e'); import session; session.Session('x11')"; }
accessible_tree() { bash "$here/e2e/test_atspi.sh" /bin/true; }
comparator_page() { sh "$here/browser/run.sh"; }
installed_program() { bash "$here/install/check_install.sh" prefix "$work"; }

failures=0
for harness in e2e_session accessible_tree comparator_page installed_program; do
    for required in "" 1; do
        (
            unset CHROMIUM
            export PATH="$work/bin" HOME="$work/home" KAMINOR_REQUIRE_TOOLS="$required" PYTHONDONTWRITEBYTECODE=1
            "$harness"
        ) >"$work/out" 2>&1
        status=$?
        want=77
        [ -n "$required" ] && want=1
        if [ "$status" -ne "$want" ]; then
            echo "FAIL: $harness, KAMINOR_REQUIRE_TOOLS=$required: exit status $status, not $want"
            cat "$work/out"
            failures=$((failures + 1))
        fi
    done
done
[ "$failures" -eq 0 ] && echo "every harness skips without its tools, and fails when they are required"
exit $((failures > 0))
