#!/usr/bin/env bash
# Installs what is needed, checks the layout of the sources, then builds and
# runs the whole test suite twice: a normal build and one with
# AddressSanitizer and UndefinedBehaviorSanitizer. When clang is there, each
# fuzz target runs for a short bounded time as well.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# Every C++ source laid out by .clang-format, before anything is built: a file
# that is not names itself (clang-format -i FILE lays it out).
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp' '*.h'
  else
    find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -type f -print0
  fi
}
sources | xargs -0 clang-format --dry-run -Werror

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure --timeout 300 -j"$jobs")

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMAVO_SANITIZE=ON -DMAVO_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure --timeout 300 -j"$jobs")

if command -v clang++ >/dev/null; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAVO_FUZZ=ON \
    -DMAVO_GUI=OFF -DMAVO_TESTS=OFF -DMAVO_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j"$jobs"
  for f in build-fuzz/bin/fuzz_*; do
    name=$(basename "$f")
    # The checked-in seeds are copied: the fuzzer adds to its corpus folder.
    corpus="build-fuzz/corpus/$name"
    mkdir -p "$corpus"
    if [ -d "fuzz/corpus/$name" ]; then cp -R "fuzz/corpus/$name/." "$corpus/"; fi
    # Inputs as long as the largest file: fuzz_table's biggest table is the
    # steel-pipe table of 124,572 bytes after its two choice bytes, and the
    # limit is set above that so longer files are tried as well, from the
    # start (libFuzzer would otherwise grow the length from the longest seed);
    # value profiles keep long inputs whose far values reach new comparisons.
    # Its seeds hold one whole file of each table (fuzz/corpus/fuzz_table).
    options=()
    if [ "$name" = fuzz_table ]; then options=(-max_len=131072 -len_control=0 -use_value_profile=1); fi
    echo "fuzzing $name for 20 s"
    "$f" -max_total_time=20 -print_final_stats=1 "${options[@]}" -artifact_prefix="build-fuzz/$name-" "$corpus" \
      >"build-fuzz/$name.log" 2>&1 ||
      { tail -50 "build-fuzz/$name.log"; exit 1; }
    # The coverage reached (edges of the instrumented libraries and harness).
    grep -E '^#[0-9]+[[:space:]]+DONE' "build-fuzz/$name.log" | tail -1 || true
  done
fi
