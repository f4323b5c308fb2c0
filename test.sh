#!/usr/bin/env bash
# Builds Tallyquad and every test with AddressSanitizer and UndefinedBehaviorSanitizer, then runs
# all tests headless. Extra arguments go to ctest (for example: -R Pyth).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# No optimisation and line tables only: the quickest build whose sanitizer reports name lines.
# Warnings in our code fail the build; every header is also compiled on its own (HeaderCheck.cmake),
# and so are the sources recent commits changed (scripts/compile-alone.py, a test of its own).
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O0 -g1" -DTQ_SANITIZE=ON -DTQ_WERROR=ON > /dev/null
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j "$(nproc)" "$@"
