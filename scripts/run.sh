#!/usr/bin/env bash
# Sets up a fresh machine, builds the module and the host program, and runs
# the host program on a sample site without windows:
#   bash scripts/run.sh [SITE.json] [mavo-host options...]
# (default: examples/single_pipe.json with --report).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target mavo-host
site=${1:-examples/single_pipe.json}
shift || true
[ $# -gt 0 ] || set -- --report
exec build/bin/mavo-host "$@" "$site"
