#!/usr/bin/env bash
# Rejects an #include that points to a higher layer (header-only code slips past the
# linker, so the folder rule is checked here too). The map mirrors docs/ARCHITECTURE.md.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root/src"
# Everything below the features, then the features in their order: a feature may include
# the ones before it, the app (the composition root) everything.
lower="platform frame config match ui net"
declare -A allowed=(
  [platform/core]="platform/core"
  [platform/engine]="platform/core platform/engine"
  [platform/framework]="platform/core platform/engine platform/framework"
  [frame]="platform frame"
  [config]="platform frame config"
  [match/model]="platform frame config match/model"
  [match/commands]="platform frame config match/model match/commands"
  [match/session]="platform frame config match/model match/commands match/session"
  [match/view]="platform frame config match/model match/commands match/session match/view"
  [match/kinds]="platform frame config match"
  [ui]="platform frame config ui"
  [net/protocol]="platform frame config net/protocol"
  [net/team]="platform/core net/team"
)
features=(player localserver level town quest cutscene hud liveops/frame liveops/pass liveops/ranked liveops/collect team shop
  devtools)
below=""
for feature in "${features[@]}"; do
  allowed[$feature]="$lower $below"
  case "$feature" in
    # the live events sit side by side on their common frame; one never includes another
    liveops/pass | liveops/ranked) ;;
    liveops/collect) below="$below liveops/pass liveops/ranked liveops/collect" ;;
    *) below="$below $feature" ;;
  esac
done
# the game-server stand-in sits on the local server's rules; its program on the stand-in
allowed[gameserver]="$lower player localserver gameserver"
allowed[server]="$lower player localserver gameserver teamserver server"
# the team server stand-in speaks the team wire on the game server's store
allowed[teamserver]="$lower player localserver gameserver teamserver"
allowed[app]="$lower $below gameserver teamserver"

status=0
# a new folder is checked from its first day: its build file must be under a rule here
while IFS= read -r build; do
  folder="$(dirname "$build")"
  covered=0
  for known in "${!allowed[@]}"; do
    case "$folder" in "$known" | "$known"/*) covered=1 ;; esac
  done
  if [ $covered -eq 0 ]; then
    echo "layer rule: src/$folder has no rule in scripts/check-layers.sh"
    status=1
  fi
done < <(find . -name CMakeLists.txt -printf '%P\n' | sort)
for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || continue
  while IFS= read -r line; do
    file="${line%%:*}"
    # the SDL backend is the engine's own subfolder
    inc=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$line")
    case "$inc" in */*) ;; *) continue ;; esac
    ok=0
    for prefix in ${allowed[$folder]}; do
      case "$inc" in "$prefix"/*) ok=1 ;; esac
    done
    # a folder's own subfolders count as itself
    case "$inc" in "$folder"/*) ok=1 ;; esac
    if [ $ok -eq 0 ]; then
      echo "layer rule: $file includes \"$inc\", which is above $folder"
      status=1
    fi
  done < <(grep -rn --include='*.h' --include='*.cpp' -E '^\s*#include "' "$folder" | grep -v '^platform/engine/sdl/' || true)
done
# only the SDL backend and the app may include SDL
if grep -rln --include='*.h' --include='*.cpp' -E '#include [<"]SDL' . | grep -vE '^\./(platform/engine/sdl/|main\.cpp|devtools/)'; then
  echo "layer rule: SDL is included outside the SDL backend"
  status=1
fi
exit $status
