#!/usr/bin/env bash
# The layering check on a small tree with one include of each kind it must
# refuse: a room beside, a room above, a path around the rule, an edge from
# the logic, and a folder that is no room; each edge room has a file that
# includes what its rule allows (passed) and what it does not (reported).
# The rule is the one of docs/ARCHITECTURE.md.
set -euo pipefail
here=$(dirname "$0")
expected="app/job.cpp includes cli/process.hpp
codec/decoder.cpp includes console/host.hpp
codec/decoder.cpp includes terminal/terminal_keys.hpp
drawing/sheet.cpp includes app/run.hpp
drawing/sheet.cpp includes ../cli/process.hpp
extras/: not a room of the rule in docs/ARCHITECTURE.md
files/write.cpp includes codec/key_decoder.hpp
format/text.cpp includes geometry/numeric.hpp
geometry/sun.hpp includes console/text_screen.hpp
pdf/canvas.cpp includes terminal/fd_byte_source.hpp
pdf/canvas.cpp includes app/template_job.hpp
terminal/host.cpp includes app/run.hpp
terminal/host.cpp includes pdf/pdf_writer.hpp"
if got=$(bash "$here/../../scripts/check_layers.sh" "$here/fixture"); then
  echo "the check passed a tree that breaks the rule"
  exit 1
fi
if [ "$got" != "$expected" ]; then
  printf 'the check reported:\n%s\nexpected:\n%s\n' "$got" "$expected"
  exit 1
fi
