#!/usr/bin/env bash
# The house's floors: each folder of the game includes only the folders below it, so no
# arrow points back up. Also the rules and the table of tile kinds stay free of Qt. Prints
# every include that breaks the order and fails if there is one.
#
#   layers.sh <source folder>
set -euo pipefail
cd "$1"

# folder: the folders it may include, the lowest first.
declare -A below=(
  [rules]=""
  [tiles]=""
  [files]=""
  [texts]="tiles"
  [health]=""
  [windowkit]="texts health"
  [drawing]="tiles rules files texts health windowkit"
  [sound]="rules health"
  [settings]="files health"
  [soundplugin]="rules files health sound"
  [screens]="tiles rules files texts health windowkit drawing sound settings"
  [tools/tileart]="tiles"
  [tools/soundart]="sound"
)
bad=0
for folder in "${!below[@]}"; do
  while IFS=: read -r file line include; do
    target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$include")
    case "$target" in
      */*) home=${target%/*} ;;
      *) continue ;; # a header of the same folder
    esac
    [ "$home" = "$folder" ] && continue
    if ! grep -qw -- "$home" <<<"${below[$folder]}"; then
      echo "$file:$line: $folder includes $target"
      bad=1
    fi
  done < <(grep -rn '#include "' "$folder" --include='*.h' --include='*.cpp' --include='*.in' || true)
done
for plain in rules tiles; do
  if grep -rn '#include *<Q' "$plain"; then
    echo "$plain includes Qt"
    bad=1
  fi
done
[ $bad -eq 0 ] && echo "layers: every include points down"
exit $bad
