#!/usr/bin/env bash
# calc_number_texts_test.sh BUILD SOURCE: numbers as long texts through the built programs.
# --run data lines and the editor's text form take numbers of any number of digits, rounded
# once; every pair that --exact prints reads back through -e and --batch as one line, with the
# same bits, up to the 41 characters --exact can print, while longer lines and other lines over
# 37 are still refused.
source "$(dirname "$0")/faults_lib.sh"
require_programs "$CALC" "$EDITOR"

make_record ECHO.QXF "@ " "! "  # prints each data line's pair as read

# expect NAME WANT GOT: two texts that must be equal.
expect() {
  if [[ $3 == "$2" ]]; then pass "$1"; else fail "$1: got"$'\n'"$3"$'\n'"not"$'\n'"$2"; fi
}
zeros() { printf '0%.0s' $(seq "$1"); }

# ---- Decimals of any length in --run data --------------------------------------------------------
# 1 + 2^-40 is the midpoint between 1 and the next value, 1 + 2^-39 (1.000000000002 read short):
# the tie goes to even, and a digit 1 far beyond the fortieth tips it up.
midpoint=1.0000000000009094947017729282379150390625
printf '%s\n' "1.$(zeros 70)1" "$midpoint" "$midpoint$(zeros 30)1" \
  "-3.14159265358979323846264338327950288419716939937510582097494 2.718281828459045235360287471352662497757247093699959574966967627724" \
  > long.txt
"$CALC" --exact --run ECHO long.txt > long.out 2> long.err
expect "--run: data of 42 to 70 digits read, rounded once" \
  "1.0E+00 0.0E+00
1.0E+00 0.0E+00
$("$CALC" --exact -e 1.000000000002)
$("$CALC" --exact -e '-3.14159265358979 2.71828182845905')" "$(cat long.out)"
expect "--run: no refusal of a long number" "" "$(cat long.err)"
# The editor's text form reads them too.
printf 'store 12 3.14159265358979323846264338327950288419716939937510582097494 %s\n' \
  "$midpoint$(zeros 30)1" > long_store.txt
"$EDITOR" --import long_store.txt LONGS 2> import.err
expect "plovan3 --import: a store of 60 and 73 digits" \
  "store 12 $("$CALC" --exact -e 3.14159265358979 | cut -d' ' -f1) 1.000000000002E+00" \
  "$("$EDITOR" --export LONGS | grep '^store 12 ')"

# ---- Every --exact pair reads back ---------------------------------------------------------------
# Values just above 10^3, 10^6, 10^9 and 10^12 and below the powers of two next to them, where the
# bits lie closer than the steps of 13 digits: their --exact texts take 14 digits, and a pair of
# them with both signs is 38 to 41 characters long.
awk 'BEGIN {
  srand(2026)
  for (i = 0; i < 20000; i++) {
    line = ""
    for (part = 0; part < 2; part++) {
      n = 1 + int(rand() * 4)
      value = 10 ^ (3 * n) + rand() * (2 ^ (10 * n) - 10 ^ (3 * n))
      line = line (rand() < 0.7 ? "-" : "") sprintf("%.15e", value) (part == 0 ? " " : "")
    }
    print line
  }
}' > values.txt
"$CALC" --exact --run ECHO values.txt > exact.txt
# All of 41 characters, the first 200 of 40 and the first 40 of 38 and of 39.
awk '{ n = length($0) } n == 41 || (n >= 38 && count[n]++ < (n == 40 ? 200 : 40))' exact.txt \
  > long_pairs.txt
for length in 38 39 40 41; do
  found=$(awk -v n="$length" 'length($0) == n' long_pairs.txt | wc -l)
  if [[ $found -gt 0 ]]; then pass "pairs of $length characters: $found"; else fail "no pair of $length characters"; fi
done
mismatches=0
while IFS= read -r pair; do
  printf '%s\n' "$pair" > one.txt
  for mode in -e --batch; do
    if [[ $mode == -e ]]; then got=$("$CALC" --exact -e "$pair" 2>&1); else got=$("$CALC" --exact --batch one.txt 2>&1); fi
    if [[ $got != "$pair" ]]; then
      mismatches=$((mismatches + 1))
      [[ $mismatches -le 5 ]] && echo "$mode '$pair' gives '$got'"
    fi
  done
done < long_pairs.txt
expect "every --exact pair of 38 to 41 characters reads back by -e and --batch" 0 "$mismatches"

# ---- What stays refused --------------------------------------------------------------------------
over="quirnel3: line 1: LINE OVER 37 CHARACTERS"
"$CALC" -e "1.2345678901234E+01   -1.2345678901234E+01" > got.out 2> got.err
expect "-e: a pair of 42 characters is refused" "$over" "$(cat got.err)"
"$CALC" -e "STO ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ" > got.out 2> got.err
expect "-e: a command line of 38 characters is refused" "$over" "$(cat got.err)"
"$CALC" -e "1.2345678901234E+01 -1.2345678901234E+01 3" > got.out 2> got.err
expect "-e: three numbers in 41 characters are refused as over long" "$over" "$(cat got.err)"
# While memorizing, a long pair is a data-entry step like a short one.
"$CALC" --exact -e MEM -e "-1.0000000000018E+03 -1.0000000000018E+03" -e DUP -e '*' -e '!' \
  -e ACLR -e RPT -e '2 0' > got.out 2> got.err
expect "-e: a long pair entered while memorizing records a data pause" "4.0E+00 0.0E+00" \
  "$(cat got.out)$(cat got.err)"

finish
