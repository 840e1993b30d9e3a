#!/bin/sh
# Runs the comparator page's browser test: installs the node packages on the first
# run, then drives Chromium headless over the built page.
set -eu
# A missing tool skips the test (77), or fails it under KAMINOR_REQUIRE_TOOLS=1.
cd "$(dirname "$0")"
[ -z "${HOME:-}" ] || mkdir -p "$HOME"
. ../require_tools.sh
require_tools node npm "${CHROMIUM:-/usr/bin/chromium}"
if [ ! -d node_modules/playwright-core ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
exec node comparator.test.js
