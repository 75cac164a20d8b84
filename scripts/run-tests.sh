#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless; then the
# sanitizer pass: the clang build with AddressSanitizer and UndefinedBehaviorSanitizer
# (scripts/build-sanitize.sh) runs every unit test again, the journeys marked for it and a
# short run of each fuzz target. Any finding fails. ORVIK_SKIP_SANITIZE=1 skips the second pass.
# The sanitizer build compiles while the first pass's tests run; its output follows theirs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/check-layers.sh"
# every C++ file as .clang-format writes it
"$root/scripts/check-format.sh"
"$root/scripts/build.sh"
build="${ORVIK_BUILD_DIR:-$root/build}"
sanitize_build="${ORVIK_SANITIZE_BUILD_DIR:-$root/build-asan}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

sanitize_log=""
sanitize_pid=""
if [ "${ORVIK_SKIP_SANITIZE:-0}" != 1 ]; then
  mkdir -p "$sanitize_build"
  sanitize_log="$sanitize_build/build-output.log"
  "$root/scripts/build-sanitize.sh" >"$sanitize_log" 2>&1 &
  sanitize_pid=$!
fi
# A test's temporary files stay in its build folder, which the next run clears.
run_ctest() {
  rm -rf "$1/tmp" && mkdir -p "$1/tmp"
  (cd "$1" && TMPDIR="$1/tmp" ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "${@:2}")
}
status=0
run_ctest "$build" "$@" || status=$?
[ -z "$sanitize_pid" ] && exit "$status"

built=0
wait "$sanitize_pid" || built=$?
cat "$sanitize_log"
[ "$built" -eq 0 ] || { echo "the sanitizer build failed (exit $built)"; exit "$built"; }
# leaks count as findings too; reports name the source line
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
sanitize_status=0
run_ctest "$sanitize_build" "$@" || sanitize_status=$?
[ "$status" -eq 0 ] || { echo "the first pass's tests failed (see above)"; exit "$status"; }
exit "$sanitize_status"
