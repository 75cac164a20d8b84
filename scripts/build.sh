#!/usr/bin/env bash
# Configures and builds everything into build/ (or $ORVIK_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORVIK_BUILD_DIR:-$root/build}"
# Paths relative to the tree in the compiler cache, so a fresh clone elsewhere reuses it.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE="${ORVIK_BUILD_TYPE:-RelWithDebInfo}"
fi
cmake --build "$build" --parallel "$(nproc)" "$@"
