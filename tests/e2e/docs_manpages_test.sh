#!/usr/bin/env bash
# docs_manpages_test.sh BUILD SOURCE: both manual pages render without a single warning from
# mandoc or groff, and the worked examples they print give, through the built programs, what the
# pages say they give.
set -euo pipefail
build=$1 source=$2
pages=("$source/docs/quirnel3.1" "$source/docs/plovan3.1")
for tool in mandoc groff; do
  command -v "$tool" >/dev/null || { echo "$tool not installed"; exit 77; }
done

for page in "${pages[@]}"; do
  lint=$(mandoc -T lint -W style "$page" 2>&1) || true
  [[ -z $lint ]] || { echo "mandoc on $page:"; echo "$lint"; exit 1; }
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [[ -z $warnings ]] || { echo "groff on $page:"; echo "$warnings"; exit 1; }
done

if [[ ! -x $build/quirnel3 || ! -x $build/plovan3 ]]; then
  echo "the programs are not built: the examples of the pages are not run"
  exit 0
fi
export PATH="$build:$PATH"

# The page as a reader sees it: plain text, the example blocks indented by seven blanks.
rendered() { mandoc -T ascii "$1" | sed -e 's/.\x08//g' -e 's/^       //'; }

# ---- The options of each page are those of its --help text (tests/e2e/fixtures) ---------------
# options_in_help FIXTURE, options_in_page PAGE: the option words, one a line, sorted.
option_words() { grep -oE -- '^-[-a-z]+(, -[-a-z]+)?' | tr ',' '\n' | tr -d ' ' | sort -u; }
options_in_help() { sed -n 's/^  \(-\)/\1/p' "$1" | option_words; }
options_in_page() { rendered "$1" | sed -n '/^OPTIONS$/,/^[A-Z]/p' | option_words; }
for program in quirnel3 plovan3; do
  fixture=$source/tests/e2e/fixtures/$program-help.txt
  page=$source/docs/$program.1
  [[ -n $(options_in_help "$fixture") ]] || { echo "$fixture lists no option"; exit 1; }
  if [[ $(options_in_help "$fixture") != "$(options_in_page "$page")" ]]; then
    echo "the options of $program --help and of its page differ (- help, + page):"
    diff <(options_in_help "$fixture") <(options_in_page "$page")
    exit 1
  fi
done
# The lines of the example that begins with the given text, up to the next empty line.
example() { start=$2 awk 'index($0, ENVIRON["start"]) == 1 { on = 1 } on && $0 == "" { exit } on' \
              <(rendered "$1"); }

# The multiplication: the command, then as many lines of its output as its `head` keeps.
page_lines=$(rendered "${pages[0]}")
command=$(example "${pages[0]}" "\$ printf '\\n3 4" | sed -n '1,/head/p')
[[ -n $command ]] || { echo "the multiplication example is missing from quirnel3(1)"; exit 1; }
shown=$(grep -c '' <<<"$command")
kept=$(grep -o 'head -[0-9]*' <<<"$command" | grep -o '[0-9]*$')
expected=$(grep -F -x -A "$((shown - 1 + kept))" -- "$(head -1 <<<"$command")" <<<"$page_lines" |
           tail -n "$kept")
actual=$(bash -c "${command#\$ }")
if [[ $actual != "$expected" ]]; then
  echo "quirnel3(1) promises:"; echo "$expected"; echo "the calculator gives:"; echo "$actual"
  exit 1
fi

# The replay over data points: (1+i) squared is 2i, 3 squared is 9.
printf '1 1\n3 0\n' > points.txt
script=$(example "${pages[0]}" "{ printf '\\nMEM")
[[ -n $script ]] || { echo "the replay example is missing from quirnel3(1)"; exit 1; }
bash -c "$script"
grep -q -x -- ' 0.0000000000E+00 2.0000000000E+00' frames.txt
grep -q -x -- ' 9.0000000000E+00 0.0000000000E+00' frames.txt

# The accuracy examples: each entry and command gives the X1 that the page shows beside them (the
# last two words of the line), and 0 -5 in a POL store shows the phase the page gives.
last_frame() { awk 'BEGIN { RS = "\f\n" } { frame = $0 } END { print frame }'; }
accuracy=$(example "${pages[0]}" "1        COS")
[[ $(grep -c '' <<<"$accuracy") -ge 5 ]] ||
  { echo "the accuracy examples are missing from quirnel3(1)"; exit 1; }
while read -r -a words; do
  n=${#words[@]}
  entry=${words[*]:0:n-3} command=${words[n-3]} promised="${words[n-2]} ${words[n-1]}"
  shown=$(quirnel3 <<<$'\n'"$entry"$'\n'"$command"$'\nFIN' | last_frame | sed -n '3s/^ *//p')
  [[ $shown == "$promised" ]] ||
    { echo "quirnel3(1) promises $promised for $entry $command; the calculator shows $shown"; exit 1; }
done <<<"$accuracy"
phase=$(grep -o 'the phase -\?[0-9]\.[0-9]*E[-+][0-9]*' <<<"$page_lines" | cut -d' ' -f3)
quirnel3 <<<$'\n0 -5\nSTO POLAR\nFIN' | last_frame | grep -q -- " 5.0000000000E+00$phase *POLAR" ||
  { echo "the POLAR store of quirnel3(1) does not show the phase $phase"; exit 1; }

# The scripting modes: each "$ " line of the section runs in turn in one folder, and prints the
# lines after it up to the next empty line or the next "$ " line.
rendered "${pages[0]}" | sed -n '/^SCRIPTING MODES$/,/^KEYS$/p' > scripting.txt
awk '/^\$ / { n++; sub(/^\$ /, ""); print > ("command." n); printf "" > ("shown." n); on = 1; next }
     $0 == "" { on = 0 }
     on && n { print > ("shown." n) }' scripting.txt
[[ -f command.4 ]] || { echo "quirnel3(1) shows fewer than four scripting examples"; exit 1; }
for command in command.*; do
  n=${command#command.}
  bash -c "$(cat "$command")" > "got.$n" || true
  diff -u "shown.$n" "got.$n" ||
    { echo "quirnel3(1): '$(cat "$command")' prints otherwise (- shown, + got)"; exit 1; }
done

# The editor: step 2 of a program made by the calculator becomes SWAP in the file, with the
# blank the calculator records after it.
quirnel3 <<<$'\nMEM\n1 2\nDUP\n+\n!\nSAV PROG\nFIN' > /dev/null
editing=$(example "${pages[1]}" "\$ printf 'PROG")
[[ -n $editing ]] || { echo "the editing example is missing from plovan3(1)"; exit 1; }
bash -c "${editing#\$ }"
step2=$(od -An -tx1 -j13 -N6 PROG.QXF | tr -d ' \n')
[[ $step2 == 055357415020 ]] || { echo "step 2 of PROG.QXF holds the bytes $step2"; exit 1; }
echo "both pages are clean and their examples hold"
