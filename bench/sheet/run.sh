#!/usr/bin/env bash
# Stove sheet benchmark. Usage: bench/sheet/run.sh <absolute build folder> [runs]
set -euo pipefail
build="$1"
exe="$build/bench/sheet/bench_sheet"
[ -x "$exe" ] || { echo "sheet: $exe is not built" >&2; exit 1; }
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=offscreen LANG=fr_FR.UTF-8 LC_ALL= \
    "$exe" "$build/share/kaminor" ${2:+"$2"}
