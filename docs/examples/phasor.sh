#!/usr/bin/env bash
# phasor.sh [LOADS]: the current in the neutral wire of unbalanced three-phase loads, by the
# program in PHASOR.QXF. Each line of LOADS (default loads.txt) holds one load's three line
# currents as amplitude and phase in degrees: IA phaseA IB phaseB IC phaseC. For each load the
# script replays the program once, typing the six numbers at its six data-entry pauses, and
# prints the store POLIN from the screen after the replay: the amplitude of the neutral current
# and its phase in radians, as the calculator shows them, and the phase in degrees.
# Run it in the folder that holds PHASOR.QXF; QUIRNEL3 names the calculator (default quirnel3).
set -euo pipefail
calc=${QUIRNEL3:-quirnel3}
loads=${1:-loads.txt}
{
  echo                                  # answers the title screen
  echo 'LOAD PHASOR'
  while read -r ia pa ib pb ic pc; do
    printf '%s\n' ACLR RPT "$ia 0" "$pa 0" "$ib 0" "$pb 0" "$ic 0" "$pc 0"
  done < "$loads"
  echo FIN
} | "$calc" | awk '
  BEGIN { RS = "\f\n"; FS = "\n"; pi = atan2(0, -1) }
  # The frame after the last data-entry pause of a replay shows its result.
  previous ~ /^!!AUTO!!/ && $1 !~ /^!!AUTO!!/ {
    for (row = 3; row <= 24; row++)
      if ($row ~ / POLIN$/) {
        amplitude = substr($row, 1, 17); phase = substr($row, 18, 17)
        printf "%s %s %9.4f\n", amplitude, phase, phase * 180 / pi
      }
  }
  { previous = $1 }'
