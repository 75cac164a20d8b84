#!/usr/bin/env bash
# The crash-safety check at length: KILLS SIGKILLs (default 1000) of headless runs that
# save, each followed by a read of every stored file, of the game server's database and of
# the device's state (no grant lost or doubled). The runs go in "pro" as a player's
# installation does, and every fourth one buys a coin pack (the store stand-in pays). The test
# suite runs 50 of the plain kind.
#   scripts/crash-safety.sh [KILLS] [SEED]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORVIK_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" --target orvik orvik-server crash_safety content
exec "$build/tests/app/crash_safety" "$build/orvik" "$build/crash-safety-data" "${1:-1000}" ${2:+"$2"} \
  --ledger --env pro --purchase "$root/tests/shop/TownBuyCoins.jsonl" --store "$build/src/server/orvik-server"
