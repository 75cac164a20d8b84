#!/usr/bin/env bash
# Configures and builds everything into build/ (or $ORVIK_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORVIK_BUILD_DIR:-$root/build}"
# Paths relative to the tree in the compiler cache, so a fresh clone elsewhere reuses it.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
# room for both passes' objects: at ccache's default 5 GB the second evicts the first
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-16G}"
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
# CI runs no benchmark, so it builds none; ORVIK_BUILD_BENCH=ON|OFF says otherwise.
bench="${ORVIK_BUILD_BENCH:-$([ "${CI:-}" = true ] && echo OFF || echo ON)}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  # -g1: line tables and function names for backtraces and profiles, at a tenth of the size
  # of full debug information
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE="${ORVIK_BUILD_TYPE:-RelWithDebInfo}" \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
    -DORVIK_BUILD_BENCH="$bench"
fi
cmake --build "$build" --parallel "$(nproc)" "$@"
