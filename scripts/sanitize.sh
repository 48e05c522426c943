#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (clang) into build-sanitize
# and runs the whole test suite there, the windows included. Any finding fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=build-sanitize

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELVANE_SANITIZE=ON -DKELVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" -j2

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
cd "$build_dir"
ctest -j2 --output-on-failure --timeout 900
