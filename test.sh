#!/usr/bin/env bash
# Sets up, builds and runs every test: the suite, the suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer, the Debian package of a
# release build, and a short fuzzing run.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh tmux clang libclang-rt-14-dev libbenchmark-dev poppler-utils libsixel-bin \
  groff-base man-db mandoc dpkg-dev lintian python3-mpmath python3-ezdxf locales
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERIDIANA_BENCH=ON -DMERIDIANA_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DMERIDIANA_SANITIZE=ON -DMERIDIANA_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ctest --output-on-failure -j"$jobs")

# The package needs only the program; cpack then builds nothing more.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DMERIDIANA_WERROR=ON >/dev/null
cmake --build build-release --target meridiana -j"$jobs"
bash tests/install/deb_package.sh build-release

# The program with its runtime dependencies alone: configured without the
# tests, none of GoogleTest, Google Benchmark or libsixel may be looked for.
rm -rf build-runtime
cmake --no-warn-unused-cli -S . -B build-runtime -DBUILD_TESTING=OFF -DMERIDIANA_BENCH=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
if grep -E '^(SIXEL|GTest|benchmark)_' build-runtime/CMakeCache.txt >&2; then
  echo "the build without tests looked for the test dependencies above" >&2
  exit 1
fi

CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERIDIANA_FUZZ=ON -DMERIDIANA_WERROR=ON >/dev/null
cmake --build build-fuzz -j"$jobs"
# Each fuzzer starts from its committed seeds and dictionary (tests/fuzz);
# what it finds goes to a corpus of its own in the build folder.
for fuzzer in build-fuzz/*_fuzz; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  if [ ! -s "tests/fuzz/$name.dict" ] || [ ! -d "tests/fuzz/corpus/$name" ]; then
    echo "$name has no dictionary (tests/fuzz/$name.dict) or no seeds (tests/fuzz/corpus/$name/)" >&2
    exit 1
  fi
  echo "fuzzing $name"
  mkdir -p "build-fuzz/corpus/$name"
  "$fuzzer" -max_total_time="${FUZZ_SECONDS:-20}" -print_final_stats=0 -dict="tests/fuzz/$name.dict" \
    "build-fuzz/corpus/$name" "tests/fuzz/corpus/$name" 2>&1 | tail -n 2
done
echo "all tests passed"
