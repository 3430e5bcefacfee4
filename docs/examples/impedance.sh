#!/usr/bin/env bash
# impedance.sh [OMEGAS]: the impedance Z = R + i w L - i / (w C) of a series circuit, by the
# program in IMPED.QXF (R, L and C in stores 10, 11 and 12), at each angular frequency w listed
# in OMEGAS (default omegas.txt, one a line). For each w the script replays the program once,
# typing w at its data-entry pause, and prints w, then Re Z and Im Z (X1 on the screen after the
# replay) and |Z| and its phase in radians (the store POLZ), as the calculator shows them.
# Run it in the folder that holds IMPED.QXF; QUIRNEL3 names the calculator (default quirnel3).
set -euo pipefail
calc=${QUIRNEL3:-quirnel3}
omegas=${1:-omegas.txt}
{
  echo                                  # answers the title screen
  echo 'LOAD IMPED'
  while read -r omega; do
    printf '%s\n' ACLR RPT "$omega 0"
  done < "$omegas"
  echo FIN
} | "$calc" | awk '
  BEGIN { RS = "\f\n"; FS = "\n" }
  # The frame after the data-entry pause shows Z as X1 (row 3) and the store POLZ.
  previous ~ /^!!AUTO!!/ && $1 !~ /^!!AUTO!!/ {
    polar = ""
    for (row = 4; row <= 24; row++) if ($row ~ / POLZ$/) polar = $row
    print substr($3, 1, 17), substr($3, 18, 17), substr(polar, 1, 17), substr(polar, 18, 17)
  }
  { previous = $1 }' | paste -d ' ' "$omegas" -
