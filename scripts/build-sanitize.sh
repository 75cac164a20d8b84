#!/usr/bin/env bash
# Configures and builds the clang build with AddressSanitizer and UndefinedBehaviorSanitizer
# (no recover: the first finding stops the program) into build-asan/ (or
# $ORVIK_SANITIZE_BUILD_DIR). The same build has the libFuzzer targets of fuzz/; benchmarks
# are left out. Extra arguments go to the build (e.g. a target). ORVIK_FUZZ_COVERAGE=ON
# instruments every library for the fuzzer (scripts/fuzz.sh's own folder).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORVIK_SANITIZE_BUILD_DIR:-$root/build-asan}"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
# room for both passes' objects: at ccache's default 5 GB the second evicts the first
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-16G}"
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  # -O1 and line tables: readable reports at a fraction of the compile time of -O2 -g
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only -DNDEBUG" \
    -DORVIK_SANITIZE=address,undefined -DORVIK_BUILD_FUZZ=ON -DORVIK_BUILD_BENCH=OFF \
    -DORVIK_FUZZ_COVERAGE="${ORVIK_FUZZ_COVERAGE:-OFF}"
fi
cmake --build "$build" --parallel "${ORVIK_JOBS:-$(nproc)}" "$@"
