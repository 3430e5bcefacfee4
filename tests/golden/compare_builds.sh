#!/usr/bin/env bash
# compare_builds.sh --reference BUILD REFERENCE SCRIPT TABLE
#   Runs the calculator session SCRIPT (lines for quirnel3) and the table TABLE (lines for
#   numbers_golden) through the programs of the build folder BUILD of this machine, in the fresh
#   folder REFERENCE, which keeps both inputs and everything written: the frames, the save files
#   the session wrote, the table's results.
# compare_builds.sh REFERENCE OTHER NAME [EMULATOR...]
#   Runs the same inputs through the programs of the build folder OTHER, started through EMULATOR
#   (for instance qemu-aarch64 -L /usr/aarch64-linux-gnu), in the fresh folder REFERENCE-NAME,
#   and compares the frames, every save file and the table's results with REFERENCE byte for
#   byte. Exit status 0 when everything agrees, 1 on any difference (the first ones are shown).
set -uo pipefail

# run_side BUILD DIR SCRIPT TABLE [EMULATOR...]: a session and the table in a fresh folder DIR.
run_side() {
  local build=$1 dir=$2 script=$3 table=$4
  shift 4
  rm -rf "$dir" && mkdir -p "$dir/session"
  (cd "$dir/session" && "$@" "$build/quirnel3" <"$script" >../frames.txt 2>../session.err)
  echo $? >"$dir/session.rc"
  "$@" "$build/tests/golden/numbers_golden" <"$table" >"$dir/table.out" 2>"$dir/table.err"
  echo $? >"$dir/table.rc"
}

if [[ ${1:-} == --reference ]]; then
  [[ $# -eq 5 ]] || { echo "usage: $0 --reference BUILD REFERENCE SCRIPT TABLE" >&2; exit 2; }
  run_side "$(realpath "$2")" "$(realpath -m "$3")" "$(realpath "$4")" "$(realpath "$5")"
  cp "$4" "$3/script.txt" && cp "$5" "$3/table.txt"
  for what in session table; do
    if [[ $(cat "$3/$what.rc") != 0 ]]; then
      echo "The reference $what ended with status $(cat "$3/$what.rc"):" >&2
      head -n 5 "$3/$what.err" >&2
      exit 1
    fi
  done
  exit 0
fi

[[ $# -ge 3 ]] || { echo "usage: $0 REFERENCE OTHER NAME [EMULATOR...]" >&2; exit 2; }
reference=$(realpath "$1")
other_build=$(realpath "$2")
name=$3
shift 3
results=$reference-$name
run_side "$other_build" "$results" "$reference/script.txt" "$reference/table.txt" "$@"

differences=0
differ() { differences=$((differences + 1)); echo "$name: $*"; }

for what in session table; do
  rc=$(cat "$results/$what.rc")
  [[ $rc == 0 ]] || { differ "the $what ended with status $rc:"; head -n 5 "$results/$what.err"; }
done

# The frames, each as one line (its line ends written \n), compared by diff, so that a frame one
# side has and the other lacks shows as such and the frames after it still pair up: how many
# differ, and the first three runs of differing frames, after the frame before them.
flatten() { awk 'BEGIN { RS = "\f\n" } { sub(/\n+$/, ""); gsub(/\n/, "\\n"); print }' "$1"; }
unflatten() { sed -e 's/\\n/\n/g' | cat -s; }
if ! cmp -s "$reference/frames.txt" "$results/frames.txt"; then
  flatten "$reference/frames.txt" >"$results/reference.flat"
  flatten "$results/frames.txt" >"$results/frames.flat"
  diff "$results/reference.flat" "$results/frames.flat" >"$results/frames.diff"
  differ "$(grep -c '^<' "$results/frames.diff") of $(wc -l <"$results/reference.flat") frames of" \
    "this machine differ or are missing, and $(grep -c '^>' "$results/frames.diff") of" \
    "$(wc -l <"$results/frames.flat") frames differ or are extra"
  grep -E '^[0-9]' "$results/frames.diff" | head -n 3 | while read -r hunk; do
    before=${hunk%%[acd,]*}  # an added frame comes after this one, the others at it
    [[ $hunk == *a* ]] || before=$((before - 1))
    # Each frame is written at the read of a line, except the messages of the failure paths
    # ("!! " first), written at their waits: the line typed at the frame before.
    typed=$(head -n "$before" "$results/reference.flat" | grep -cv '^!! ')
    echo "---- frames ${hunk%%[acd]*} of this machine, ${hunk##*[acd]} of $name, after line" \
      "$typed of the script, \"$(sed -n "${typed}p" "$reference/script.txt")\", typed at this frame:"
    sed -n "${before}p" "$results/reference.flat" | unflatten
    awk -v hunk="$hunk" '$0 == hunk { on = 1; next } on && /^[0-9]/ { exit } on' \
      "$results/frames.diff" | sed -e "s/^< /[this machine] /" -e "s/^> /[$name] /" | unflatten
  done
fi

# The save files: the same names, the same bytes.
names_in() { find "$1" -mindepth 1 -maxdepth 1 -printf '%f\n' | LC_ALL=C sort; }
saved=$(names_in "$reference/session")
[[ -n $saved ]] || differ "the reference session wrote no save file"
written=$(names_in "$results/session")
[[ $saved == "$written" ]] || differ "other save files were written: ${written//$'\n'/ }"
for file in $saved; do
  if ! cmp -s "$reference/session/$file" "$results/session/$file"; then
    differ "the save file $file differs: $(cmp "$reference/session/$file" "$results/session/$file" 2>&1 | head -n 1)"
  fi
done

# The table: how many lines differ for each operation, and the first ten.
if ! cmp -s "$reference/table.out" "$results/table.out"; then
  paste -d '\n' "$reference/table.out" "$results/table.out" | awk -v name="$name" '
    NR % 2 == 1 { ref = $0; next }
    {
      split(ref, words, " ")
      total[words[1]]++
      if ($0 != ref) {
        differing[words[1]]++
        if (++shown <= 10) printf "  this machine: %s\n  %12s: %s\n", ref, name, $0
      }
    }
    END {
      for (op in total) {
        if (differing[op]) printf "%s: %s differs in %d of %d lines\n", name, op, differing[op], total[op]
      }
    }'
  differ "the table of the numbers differs"
fi

if [[ $differences -eq 0 ]]; then
  echo "$name: the same $(grep -c $'^\f$' "$reference/frames.txt") frames, $(wc -w <<<"$saved") save files and $(wc -l <"$reference/table.out") table lines as this machine"
  exit 0
fi
exit 1
