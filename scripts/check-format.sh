#!/usr/bin/env bash
# Fails when a C++ file under src/, tests/, tools/, bench/ or fuzz/ differs from what
# clang-format makes of it with the root .clang-format. Lists the files; with --verbose also
# prints clang-format's findings. Formats nothing (clang-format -i on a listed file does).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
format="${CLANG_FORMAT:-clang-format}"
verbose=0
[ "${1:-}" = "--verbose" ] && verbose=1
if ! command -v "$format" >/dev/null 2>&1; then
  echo "check-format: $format not found (Debian package clang-format)"
  exit 2
fi
folders=()
for folder in src tests tools bench fuzz; do
  [ -d "$folder" ] && folders+=("$folder")
done
[ ${#folders[@]} -eq 0 ] && exit 0
# One clang-format per file (four at a time) so the failing files can be named.
mapfile -t bad < <(find "${folders[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) \
    -print0 | sort -z |
  xargs -0 -r -n 1 -P 4 sh -c '"$0" --dry-run --Werror --style=file "$1" >/dev/null 2>&1 || echo "$1"' "$format" |
  sort)
if [ ${#bad[@]} -eq 0 ]; then
  exit 0
fi
echo "check-format: ${#bad[@]} file(s) differ from .clang-format:"
for file in "${bad[@]}"; do
  echo "  $file"
  [ $verbose -eq 1 ] && "$format" --dry-run --style=file "$file" 2>&1 | sed 's/^/    /'
done
exit 1
