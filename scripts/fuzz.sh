#!/usr/bin/env bash
# Builds every libFuzzer target with clang and the sanitizers, runs each for FUZZ_SECONDS seconds
# (default 30) on a copy of its seed corpus, and fails when any of them finds something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
build_dir=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELVANE_BUILD_FUZZERS=ON -DKELVANE_BUILD_TESTS=OFF -DKELVANE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --target fuzzers -j2

# The seed corpora stay as they are; what a run adds goes into a scratch copy.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=()
for fuzzer in "$build_dir"/fuzz/*_fuzzer; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer" _fuzzer)
  corpus="$work/$name"
  mkdir -p "$corpus"
  if [ -d "fuzz/corpus/$name" ]; then cp -R "fuzz/corpus/$name/." "$corpus/"; fi
  findings="$build_dir/findings/$name"
  mkdir -p "$findings"
  echo "== ${name}_fuzzer for $seconds s"
  if ! "$fuzzer" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus"; then
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Findings from: ${failed[*]} (inputs in $build_dir/findings/)" >&2
  exit 1
fi
