#!/usr/bin/env bash
# The layering check on a small tree with one include of each kind it must
# refuse: a layer beside, a layer above, a path around the rule, the platform
# from the logic, and a folder that is no layer.
set -euo pipefail
here=$(dirname "$0")
expected="app/job.cpp includes platform/process.hpp
drawing/sheet.cpp includes app/run.hpp
drawing/sheet.cpp includes ../platform/process.hpp
extras/: not a layer of the rule in scripts/check_layers.sh
geometry/sun.hpp includes console/text_screen.hpp"
if got=$(bash "$here/../../scripts/check_layers.sh" "$here/fixture"); then
  echo "the check passed a tree that breaks the rule"
  exit 1
fi
if [ "$got" != "$expected" ]; then
  printf 'the check reported:\n%s\nexpected:\n%s\n' "$got" "$expected"
  exit 1
fi
