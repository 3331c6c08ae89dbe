#!/usr/bin/env bash
# Sets up, builds and starts meridiana; the arguments go to the program
# (./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
# Configured once (cmake.check_cache is written when a configure succeeded);
# the build itself configures again when CMakeLists.txt changes.
[ -f build/CMakeFiles/cmake.check_cache ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target meridiana -j"$(nproc)" >/dev/null
exec build/meridiana "$@"
