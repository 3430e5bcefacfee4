#!/usr/bin/env bash
# impedance.sh [OMEGAS]: the impedance Z = R + i w L - i / (w C) of a series circuit, by the
# program in IMPED.QXF (R, L and C in stores 10, 11 and 12), at each angular frequency w listed
# in OMEGAS (default omegas.txt, one a line). The calculator replays the program once for each
# w (quirnel3 --run), and the script prints w, then Re Z and Im Z, then |Z| and its phase in
# radians (the same replays with --polar).
# Run it in the folder that holds IMPED.QXF; QUIRNEL3 names the calculator (default quirnel3).
set -euo pipefail
calc=${QUIRNEL3:-quirnel3}
omegas=${1:-omegas.txt}
paste -d ' ' "$omegas" <("$calc" --run IMPED "$omegas") <("$calc" --polar --run IMPED "$omegas")
