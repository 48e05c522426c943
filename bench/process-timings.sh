#!/usr/bin/env bash
# Whole-process figures that no in-process benchmark can give: start-up to the first preview with
# its peak memory, kelvane-batch pdf of 1,000 / 5,000 / 20,000 CSV rows with the bytes per page, and
# 1,000 rows handed to a print queue of a private print service with the size of the spooled job.
#
#   bench/process-timings.sh [BUILD_DIR]      (default build-release, built with -DCMAKE_BUILD_TYPE=Release)
#
# Needs hyperfine and GNU time; the print figures need root for the private print service and are
# left out without it. Start-up runs on $DISPLAY when there is one, else on the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: apt-get install hyperfine time" >&2; exit 2; }
done
build=$(realpath "${1:-build-release}")
factory="$build/share/kelvane"
work=$(mktemp -d)
cups="$work/cups"
trap 'scripts/cups-test-server.sh stop "$cups" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen

# Median and spread of a hyperfine export, in seconds.
summary() {
  python3 - "$1" <<'PY'
import json, statistics, sys
times = sorted(json.load(open(sys.argv[1]))["results"][0]["times"])
p95 = times[round(0.95 * (len(times) - 1))]
print(f"median {statistics.median(times):.3f} s, min {times[0]:.3f}, p95 {p95:.3f}, max {times[-1]:.3f} ({len(times)} runs)")
PY
}

echo "== start-up to the first preview painted, factory data"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/home/runtime" KELVANE_QUIT_AFTER_FIRST_PAINT=1
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
hyperfine -N -w 3 -r 30 --export-json "$work/startup.json" "$build/app/kelvane" >/dev/null
echo "   later starts: $(summary "$work/startup.json")"
hyperfine -N -w 1 -r 15 --prepare "rm -rf $HOME/.local/share" --export-json "$work/first.json" \
  "$build/app/kelvane" >/dev/null
echo "   first start (factory files copied): $(summary "$work/first.json")"
/usr/bin/time -f "%M" -o "$work/rss" "$build/app/kelvane"
echo "   peak memory: $(( $(cat "$work/rss") / 1024 )) MB"
unset KELVANE_QUIT_AFTER_FIRST_PAINT

# name,title rows in Shift-JIS, as an office's address list.
rows() {
  python3 - "$1" "$2" <<'PY'
import random, sys
random.seed(1)
family = ["山田", "佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "中村"]
given = ["太郎", "花子", "一郎", "美咲", "健太", "陽子"]
with open(sys.argv[2], "w", encoding="cp932", newline="") as out:
    for _ in range(int(sys.argv[1])):
        out.write(f"{random.choice(family)}{random.choice(given)},御祝\r\n")
PY
}

echo "== kelvane-batch pdf"
"$build/app/kelvane-batch" pdf "$factory/default.dat" -o "$work/one.pdf" --data-dir "$factory"
single=$(stat -c %s "$work/one.pdf")
for count in 1000 5000 20000; do
  rows "$count" "$work/rows$count.csv"
  hyperfine -N -w 1 -r 10 --export-json "$work/pdf$count.json" \
    "$build/app/kelvane-batch pdf $factory/default.dat -o $work/out.pdf --csv $work/rows$count.csv --columns 2,0,0,1,0,0 --data-dir $factory" >/dev/null
  size=$(stat -c %s "$work/out.pdf")
  echo "   $count rows: $(summary "$work/pdf$count.json"); $(( (size - single) / (count - 1) )) bytes per page beyond the first ($size bytes in all)"
done

echo "== 1,000 rows to a print queue"
if [ "$(id -u)" -ne 0 ]; then
  echo "   left out: the private print service needs root"
  exit 0
fi
CUPS_SERVER=$(scripts/cups-test-server.sh start "$cups")
export CUPS_SERVER
scripts/cups-test-server.sh add-queue "$cups" bench
# Held, so that the filters do not run beside the timings; the job is complete once it is queued.
cupsdisable bench
hyperfine -N -w 1 -r 10 --export-json "$work/print.json" \
  "$build/app/kelvane-batch print $factory/default.dat --printer bench --csv $work/rows1000.csv --columns 2,0,0,1,0,0 --data-dir $factory" >/dev/null
echo "   handed to the queue: $(summary "$work/print.json")"
spooled=$(find "$cups/spool" -maxdepth 1 -name 'd*-001' -printf '%s\n' | sort -n | tail -1)
"$build/app/kelvane-batch" print "$factory/default.dat" --printer bench --data-dir "$factory"
one=$(find "$cups/spool" -maxdepth 1 -name 'd*-001' -printf '%T@ %s\n' | sort -n | tail -1 | cut -d' ' -f2)
echo "   spooled job: $spooled bytes, $(( spooled - one )) beyond a one-page job of $one bytes"
