#!/usr/bin/env bash
# make_examples.sh [QUIRNEL3 [FOLDER]]: makes the example save files PHASOR.QXF and IMPED.QXF by
# typing their recording sessions into the calculator in stream mode, one calculator run per
# file, so that each file holds only what its own session wrote.
#   QUIRNEL3  the calculator (default: build/quirnel3 of this checkout)
#   FOLDER    where the files are written (default: the folder of this script)
# The same calculator always writes the same bytes, so running this again must leave the
# committed files unchanged.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
calc=$(realpath "${1:-$here/../../build/quirnel3}")
folder=${2:-$here}

# session NAME: types the lines of standard input into one calculator run in FOLDER (the first
# line answers the title screen) and checks that the run wrote NAME.QXF.
session() {
  rm -f "$folder/$1.QXF"
  (cd "$folder" && "$calc" > /dev/null)
  [[ $(stat -c %s "$folder/$1.QXF" 2>/dev/null) == 2042 ]] ||
    { echo "make_examples.sh: the session did not write $1.QXF" >&2; exit 1; }
}

# PHASOR: the phasors of the three line currents of an unbalanced three-phase load and their sum,
# the current in the neutral wire. Each current is entered as amplitude and phase angle in
# degrees and turned into A * EXP(i * phase * PI / 180); store 10 holds the 180. The labels begin
# with POL, so the screen shows these stores as amplitude and phase (in radians).
phasor_steps() {
  local line
  for line in A B C; do
    # amplitude, phase in degrees, then the conversion, kept in store POLI<line>
    printf '%s\n' '1 0' '0 0' PI '*' 'REC 10' / I '*' EXP '*' "STO POLI$line"
  done
  printf '%s\n' + + 'STO POLIN'
}
{
  printf '%s\n' '' '180 0' 'STO 10' CLR MEM
  phasor_steps
  printf '%s\n' '!' ACLR 'SAV PHASOR' FIN
} | session PHASOR

# IMPED: the impedance Z = R + i w L - i / (w C) of a series circuit at the angular frequency w,
# entered at the one data-entry pause. R, L and C are kept in the numbered stores 10, 11 and 12
# (here 50 ohm, 10 mH and 1 uF, so the circuit resonates at w = 1E4 per second). The program
# leaves Z on the stack and keeps it in store POLZ, which the screen shows as |Z| and its phase.
imped_steps() {
  printf '%s\n' '1E4 0' DUP 'REC 11' '*' I '*'   # w, i w L
  printf '%s\n' SWAP 'REC 12' '*' 1/ I '*' -     # i w L - i / (w C)
  printf '%s\n' 'REC 10' + 'STO POLZ'            # + R
}
{
  printf '%s\n' '' '50 0' 'STO 10' '1E-2 0' 'STO 11' '1E-6 0' 'STO 12' ACLR MEM
  imped_steps
  printf '%s\n' '!' ACLR 'SAV IMPED' FIN
} | session IMPED
