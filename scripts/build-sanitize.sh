#!/usr/bin/env bash
# Configures and builds the clang build with AddressSanitizer and UndefinedBehaviorSanitizer
# (no recover: the first finding stops the program) into build-asan/ (or
# $ORVIK_SANITIZE_BUILD_DIR). The same build has the libFuzzer targets of fuzz/; benchmarks
# are left out. Extra arguments go to the build (e.g. a target).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORVIK_SANITIZE_BUILD_DIR:-$root/build-asan}"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  # -O1 and line tables: readable reports at a fraction of the compile time of -O2 -g
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" \
    -DORVIK_SANITIZE=address,undefined -DORVIK_BUILD_FUZZ=ON -DORVIK_BUILD_BENCH=OFF
fi
cmake --build "$build" --parallel "${ORVIK_JOBS:-$(nproc)}" "$@"
