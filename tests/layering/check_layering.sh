#!/usr/bin/env bash
# check_layering.sh ROOT: fails, naming each one, on an #include "..." in a library of ROOT that
# the layering forbids. Who may include whom:
#   numbers   nothing else of ours
#   savefile  numbers
#   console   nothing else of ours
#   calc      numbers, savefile, console (never editor)
#   editor    numbers, savefile, console (never calc)
# The inside of numbers (numbers/internal/) is for numbers alone. A library always includes its own
# headers; the two programs also include the version header
# that the build generates. Every include names its library folder ("numbers/real48.h").
set -euo pipefail
root=$1

declare -A allowed=(
  [numbers]="numbers"
  [savefile]="savefile numbers"
  [console]="console"
  [calc]="calc numbers savefile console project_version.h"
  [editor]="editor numbers savefile console project_version.h"
)

forbidden=0
for library in numbers savefile console calc editor; do
  [[ -d $root/$library ]] || continue
  while IFS=: read -r file line text; do
    included=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$text")
    first=${included%%/*}
    if [[ " ${allowed[$library]} " != *" $first "* ]] ||
      [[ $library != numbers && $included == numbers/internal/* ]]; then
      echo "${file#"$root"/}:$line: $library may not include \"$included\""
      forbidden=1
    fi
  done < <(grep -rnH -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$root/$library" || true)
done
exit "$forbidden"
