#!/usr/bin/env bash
# Whole-process bench of mavo-host: sites of 1, 100 and 1000 piles made from
# examples/single_pipe.json, each calculated with `mavo-host --report`; prints
# the median wall time and the median peak memory (maximum resident set size)
# of several runs. Needs python3 and /usr/bin/time (Debian package "time").
#
#   bench/host_bench.sh [BUILD_DIR]     (default: build; use a Release or
#                                        RelWithDebInfo build)
#   RUNS=10        runs per site (median taken)
#   PILES="1 100 1000"
#   KINDS="0 8"    estimation kinds (the site's own is 0, the simple
#                  estimate; 8 is the boring-machine method)
#
# Each site runs in a host folder of its own, copied from the build's data
# folder, with a profile of its own; one run before the timed ones writes the
# initial unit-price set there, so the timed runs read existing tables as a
# user's runs do. Nothing of the build folder or the user's profile is
# touched. No figure is checked: the goals are in the README.
set -euo pipefail
export LC_NUMERIC=C  # a decimal point in $EPOCHREALTIME and awk

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${1:-$root/build}"
host="$build/bin/mavo-host"
runs="${RUNS:-10}"
piles="${PILES:-1 100 1000}"
kinds="${KINDS:-0 8}"

[[ -x "$host" ]] || { echo "no $host: build first" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "/usr/bin/time is missing (apt-get install time)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# site N KIND > file: the sample's piles repeated to N piles, estimation kind KIND.
site() {
    python3 - "$root/examples/single_pipe.json" "$1" "$2" <<'EOF'
import json, sys
src, n, kind = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
with open(src, encoding="utf-8") as f:
    d = json.load(f)
base = d["piles"]
d["piles"] = [base[i % len(base)] for i in range(n)]
d["conditions"]["m_nSekisanKind"] = kind
json.dump(d, sys.stdout, ensure_ascii=False)
EOF
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "mavo-host --report ($build, $runs runs each, medians)"
printf '%-6s %-6s %12s %12s\n' kind piles "wall ms" "peak MB"
for kind in $kinds; do
    for n in $piles; do
        dir="$work/k${kind}_n$n"
        mkdir -p "$dir/app"
        [[ -d "$build/bin/Mavo" ]] && cp -r "$build/bin/Mavo" "$dir/app/"
        site "$n" "$kind" > "$dir/site.json"
        args=(--app-dir "$dir/app" --profile "$dir/profile.ini" --report "$dir/site.json")
        "$host" "${args[@]}" > /dev/null  # writes the initial unit-price set
        : > "$dir/wall"
        : > "$dir/rss"
        for ((r = 0; r < runs; ++r)); do
            t0=$EPOCHREALTIME
            /usr/bin/time -f %M -o "$dir/rss.one" "$host" "${args[@]}" > /dev/null
            t1=$EPOCHREALTIME
            awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.1f\n", (b - a) * 1000}' >> "$dir/wall"
            cat "$dir/rss.one" >> "$dir/rss"
        done
        wall=$(median < "$dir/wall")
        rss=$(median < "$dir/rss")
        printf '%-6s %-6s %12.1f %12.1f\n' "$kind" "$n" "$wall" "$(awk -v k="$rss" 'BEGIN {print k / 1024}')"
    done
done
