# Sourced by the test scripts (POSIX sh). A test that lacks a tool cannot run:
# it is skipped (exit status 77) on a developer's machine, and fails (exit
# status 1) when KAMINOR_REQUIRE_TOOLS=1, as under make test, which installs
# every tool first.

# tool_missing WHAT: ends the test for want of WHAT.
tool_missing() {
    if [ "${KAMINOR_REQUIRE_TOOLS:-}" = 1 ]; then
        echo "FAIL: $1 is missing (scripts/setup.sh --test installs it)"
        exit 1
    fi
    echo "SKIP: $1 is missing (scripts/setup.sh --test installs it)"
    exit 77
}

# require_tools TOOL...: returns when every tool is found, a name on PATH or
# the path of an executable.
require_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || tool_missing "$tool"
    done
}
