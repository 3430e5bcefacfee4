#!/usr/bin/env bash
# layering_test.sh SOURCE: the includes of the five libraries keep to the layering. The checker
# must first refuse a small tree that breaks it, so that a checker which passes everything fails.
set -euo pipefail
source_dir=$1
checker=$(dirname "$0")/check_layering.sh

fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
mkdir -p "$fake/numbers" "$fake/calc" "$fake/editor"
printf '#include "numbers/real48.h"\n#include <vector>\n' >"$fake/numbers/good.cpp"
printf '#include "savefile/save_record.h"\n#include "calc/calculator.h"\n' >"$fake/calc/good.cpp"
printf '#include "numbers/real48.h"\n  #  include "calc/calculator.h"\n' >"$fake/editor/bad.cpp"
printf '#include "console/console.h"\n' >"$fake/numbers/bad.h"
if report=$(bash "$checker" "$fake"); then
  echo "the checker let a forbidden include pass"
  exit 1
fi
expected=$'editor/bad.cpp:2: editor may not include "calc/calculator.h"\nnumbers/bad.h:1: numbers may not include "console/console.h"'
if [[ $(sort <<<"$report") != "$expected" ]]; then
  printf 'the checker reported\n%s\ninstead of\n%s\n' "$report" "$expected"
  exit 1
fi

bash "$checker" "$source_dir"
