#!/usr/bin/env bash
# How much memory the readers take on what the fuzzers found: for each fuzz target, the peak memory
# of reading its corpus's largest input against that of an empty input, and a replay of the whole
# corpus in which any single allocation above MALLOC_LIMIT_MB (default 64) counts as a failure.
#
#   scripts/fuzz-memory.sh CORPORA     CORPORA/<target>/ holds each target's corpus, as fuzz/corpus does
#
# Uses the targets scripts/fuzz.sh builds into build-fuzz; the figures include the sanitizers' own
# memory, which the empty input shows.
set -euo pipefail
cd "$(dirname "$0")/.."
corpora=$(realpath "${1:?folder of corpora}")
limit=${MALLOC_LIMIT_MB:-64}
empty=$(mktemp)
trap 'rm -f "$empty"' EXIT

peak_kb() { /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -1; }

status=0
printf "%-14s %7s %10s %12s %12s  %s\n" target inputs "largest B" "empty KB" "largest KB" "replay"
for fuzzer in build-fuzz/fuzz/*_fuzzer; do
  name=$(basename "$fuzzer" _fuzzer)
  corpus="$corpora/$name"
  [ -d "$corpus" ] || continue
  largest=$(find "$corpus/" -type f -printf '%s %p\n' | sort -n | tail -1 | cut -d' ' -f2-)
  size=$(stat -c %s "$largest")
  base=$(peak_kb "$fuzzer" "$empty")
  peak=$(peak_kb "$fuzzer" "$largest")
  if "$fuzzer" -runs=0 -malloc_limit_mb="$limit" "$corpus" >/dev/null 2>&1; then
    replay="no allocation above $limit MB"
  else
    replay="an allocation above $limit MB or a failure"
    status=1
  fi
  printf "%-14s %7d %10d %12d %12d  %s\n" "$name" "$(find "$corpus/" -type f | wc -l)" "$size" "$base" "$peak" "$replay"
done
exit $status
