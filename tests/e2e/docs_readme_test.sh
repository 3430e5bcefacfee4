#!/usr/bin/env bash
# docs_readme_test.sh BUILD SOURCE: runs every example of README.md and docs/examples/README.md
# through the built programs and compares what it prints with what the page shows, so that the
# pages cannot go stale.
#
# An example block is a fenced block with a marker on the line before it:
#   <!-- example NAME ROLE [ARGUMENT] -->
# where ROLE is one of
#   file PATH        the block is written to PATH, for the examples after it to read
#   sh               the block is a bash script (run with -e, the programs on PATH); as in the
#                    shell of a reader, a pipeline's status is its last command's, so that a
#                    writer that outlives its reader cannot fail it: the output shows the rest
#   output           exactly what the last `sh` block of NAME wrote to standard output
#   input            lines typed into quirnel3 (an empty line before them answers the title)
#   screen           the last frame quirnel3 showed for the `input` block of NAME, trailing
#                    empty rows left out; the same lines typed into quirnel3 in a tmux pane
#                    of 80x25 must bring the pane to show it too
#   checked-by FILE  commands that FILE (a test or script of this checkout) runs itself: the
#                    first two words of each command must stand in FILE
# The blocks of a page run in its order, in a copy of the page's folder inside a copy of the
# checkout that holds `build` (the build folder, linked), docs/*.1 and docs/examples/.
set -uo pipefail
build=$(realpath "$1") source=$(realpath "$2")
command -v tmux >/dev/null || { echo "tmux not installed"; exit 77; }
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
for program in quirnel3 plovan3; do
  [[ -x $build/$program ]] || { echo "FAIL: $build/$program is not built" >&2; exit 1; }
done

tree=$PWD/tree
mkdir -p "$tree/docs"
ln -s "$build" "$tree/build"
cp "$source"/docs/*.1 "$tree/docs/"
cp -r "$source/docs/examples" "$tree/docs/examples"
export PATH="$build:$PATH" LC_ALL=C MANWIDTH=80
unset COLUMNS

marker='^<!-- example ([^ ]+) ([^ ]+)( (.*))? -->$'
# extract PAGE BLOCKS: writes each marked block of PAGE to BLOCKS/N.block and a line
# "N NAME ROLE ARGUMENT" for it to BLOCKS/index.
extract() {
  local page=$1 blocks=$2 state=text line n=0
  mkdir -p "$blocks" && : > "$blocks/index"
  while IFS= read -r line; do
    case $state in
      text)
        [[ $line =~ $marker ]] || continue
        n=$((n + 1))
        echo "$n ${BASH_REMATCH[1]} ${BASH_REMATCH[2]} ${BASH_REMATCH[4]}" >> "$blocks/index"
        state=fence ;;
      fence)
        [[ $line == '```'* ]] || { fail "$page: marker $n stands before no fenced block"; return; }
        : > "$blocks/$n.block"
        state=block ;;
      block)
        if [[ $line == '```' ]]; then state=text; else printf '%s\n' "$line" >> "$blocks/$n.block"; fi ;;
    esac
  done < "$page"
  [[ $state == text ]] || fail "$page: example block $n is not closed"
}

# The last frame of a stream-mode session, without its trailing empty rows.
last_frame() { awk 'BEGIN { RS = "\f\n" } { frame = $0 } END { printf "%s", frame }' | trim; }
trim() { sed -e ':a' -e '/^\n*$/{$d;N;ba' -e '}'; }

# in_terminal WHAT INPUT SHOWN FOLDER: quirnel3 in a real terminal (a tmux pane of 80x25), given the
# lines of INPUT as keys, comes to show the screen SHOWN, as its frames in stream mode do.
# Each terminal gets a tmux server of its own, ended when the check is done.
source "$source/tests/shell/tmux.sh"
trap tmux_stop EXIT
pane() { screen_text | sed 's/ *$//' | trim; }
title_shown() { pane | grep -q '^PRESS ANY KEY$'; }
pane_is() { pane > terminal.txt && cmp -s "$1" terminal.txt; }
in_terminal() {
  local line
  # The line history of these sessions goes to the scratch folder, never to the real home.
  tmux_start 80 25 "cd '$4' && env XDG_STATE_HOME='$PWD/state' '$build/quirnel3'; sleep 60" ||
    { fail "$1: tmux does not start"; return; }
  tmux_wait_until title_shown
  tmux_keys x
  while IFS= read -r line; do type_line "$line"; done < "$2"
  tmux_wait_until pane_is "$3" || {
    fail "$1: a terminal does not show that screen (- shown, + terminal):"
    diff -u "$3" terminal.txt >&2
  }
  tmux_stop
}

# compare WHAT EXPECTED GOT
compare() {
  if [[ ! -f $3 ]]; then fail "$1: nothing was run that it could show"; return; fi
  diff -u "$2" "$3" > diff.txt || { fail "$1 differs from what it shows (- shown, + got):"; cat diff.txt >&2; }
}

# checked_by WHAT BLOCK FILE: the first two words of each command of BLOCK stand in FILE.
checked_by() {
  local line words
  [[ -f $source/$3 ]] || { fail "$1: $3 does not exist"; return; }
  while IFS= read -r line; do
    line=${line%%#*}
    line=$(sed -E -e 's/^ *cd [^ ]+ && //' -e 's/^ *sudo //' <<<"$line")
    read -r -a words <<<"$line"
    [[ ${#words[@]} -eq 0 ]] && continue
    grep -qF -- "${words[*]:0:2}" "$source/$3" || fail "$1: $3 does not run '${words[*]:0:2}'"
  done < "$2"
}

# run_page PAGE FOLDER: runs the examples of PAGE in FOLDER.
run_page() {
  local page=$1 folder=$2 blocks n name role argument block what
  blocks=$PWD/blocks/${page//\//_}
  extract "$source/$page" "$blocks"
  while read -r n name role argument; do
    block=$blocks/$n.block what="$page, example $name ($role)"
    case $role in
      file) cp "$block" "$folder/$argument" ;;
      sh)
        (cd "$folder" && bash -e "$block" < /dev/null) \
          > "$blocks/$name.stdout" 2> "$blocks/$name.stderr" ||
          { fail "$what ends with status $?:"; cat "$blocks/$name.stderr" >&2; } ;;
      output) compare "$what" "$block" "$blocks/$name.stdout" ;;
      input)
        cp "$block" "$blocks/$name.input"
        { echo; cat "$block"; } > "$blocks/$name.typed"
        (cd "$folder" && "$build/quirnel3" < "$blocks/$name.typed") > "$blocks/$name.frames" ||
          fail "$what: quirnel3 did not end with status 0"
        last_frame < "$blocks/$name.frames" > "$blocks/$name.screen" ;;
      screen)
        trim < "$block" > "$blocks/$n.shown"
        compare "$what" "$blocks/$n.shown" "$blocks/$name.screen"
        in_terminal "$what" "$blocks/$name.input" "$blocks/$n.shown" "$folder" ;;
      checked-by) checked_by "$what" "$block" "$argument" ;;
      *) fail "$what: no such role" ;;
    esac
  done < "$blocks/index"
  [[ -s $blocks/index ]] || fail "$page holds no example"
}

run_page README.md "$tree"
run_page docs/examples/README.md "$tree/docs/examples"

if [[ $failures -gt 0 ]]; then
  echo "$failures failures"
  exit 1
fi
echo "every example of the READMEs gives what they show"
