#!/usr/bin/env bash
# Sets up a fresh machine, builds the module and the host program, and runs
# the host program on a sample site:
#   bash scripts/run.sh [SITE.json] [mavo-host options...]
# (default: examples/single_pipe.json). Without options it opens the
# comparison window on a desktop, and prints the table (--report) where
# there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target mavo-host
site=${1:-examples/single_pipe.json}
shift || true
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display: printing the comparison table instead (--report)" >&2
  set -- --report
fi
exec build/bin/mavo-host "$@" "$site"
