#!/usr/bin/env bash
# A long fuzz campaign of one target of fuzz/ in the sanitizer build:
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]   (e.g. fuzz_level_file 600)
# New inputs collect in <build>/fuzz/corpus/TARGET; a finding is written to
# <build>/fuzz/artifacts/. Keep a found crash, made small with -minimize_crash=1, as
# fuzz/regressions/TARGET/<name>, so the ordinary tests run it.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
# campaigns get a folder of their own, with coverage from every library
export ORVIK_SANITIZE_BUILD_DIR="${ORVIK_FUZZ_BUILD_DIR:-$root/build-fuzz}" ORVIK_FUZZ_COVERAGE=ON
build="$ORVIK_SANITIZE_BUILD_DIR"
target="$1" seconds="$2"
shift 2
"$root/scripts/build-sanitize.sh" --target fuzz_targets fuzz_seeds
corpus="$build/fuzz/corpus/$target"
mkdir -p "$corpus" "$build/fuzz/artifacts"
inputs=("$build/fuzz/seeds/$target")
if [ -d "$root/fuzz/regressions/$target" ]; then inputs+=("$root/fuzz/regressions/$target"); fi
options=()
if [ -f "$root/fuzz/$target.dict" ]; then options+=(-dict="$root/fuzz/$target.dict"); fi
exec "$build/fuzz/$target" "${options[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$build/fuzz/artifacts/$target-" "$@" "$corpus" "${inputs[@]}"
