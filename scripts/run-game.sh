#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game offline on its built-in server:
# in a window when a display exists, headless otherwise. Extra arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --target orvik content
build="${ORVIK_BUILD_DIR:-$root/build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/orvik" --headless --frames "${ORVIK_FRAMES:-600}" "$@"
fi
exec "$build/orvik" "$@"
