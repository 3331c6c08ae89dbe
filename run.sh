#!/usr/bin/env bash
# Sets up, builds and starts meridiana.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target meridiana -j"$(nproc)" >/dev/null
exec build/meridiana
