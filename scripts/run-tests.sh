#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless; then the
# sanitizer pass: the clang build with AddressSanitizer and UndefinedBehaviorSanitizer
# (scripts/build-sanitize.sh) runs every test again, with a short run of each fuzz target.
# Any finding fails. ORVIK_SKIP_SANITIZE=1 skips the second pass.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/check-layers.sh"
# every C++ file as .clang-format writes it
"$root/scripts/check-format.sh"
"$root/scripts/build.sh"
build="${ORVIK_BUILD_DIR:-$root/build}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@")
[ "${ORVIK_SKIP_SANITIZE:-0}" = 1 ] && exit 0

"$root/scripts/build-sanitize.sh"
sanitize_build="${ORVIK_SANITIZE_BUILD_DIR:-$root/build-asan}"
# leaks count as findings too; reports name the source line
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$sanitize_build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"
