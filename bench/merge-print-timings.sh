#!/usr/bin/env bash
# Merge printing side by side: an earlier build, this build and the floor (bench/merge_print_floor.py,
# the cheapest honest PDF of the same job) print one sheet per CSV row of a six-column CSV over a
# 1754 × 1240 noisy PNG background on A4 landscape, for 1, 1,000 and 20,000 rows, runs interleaved.
# Prints the median wall and CPU time, the peak memory and the file size of each, the time per page
# beyond the first, and checks that both builds' pages are the same pixel for pixel at 150 dpi.
# With root, also the bytes a print queue of a private print service spools for 1,000 rows.
#
#   bench/merge-print-timings.sh OLD_BUILD [NEW_BUILD] [RUNS]
#
# Each build folder needs app/kelvane-batch and share/kelvane; NEW_BUILD (default build) also
# bench/merge_print_sheet. Needs GNU time and poppler's tools.
set -euo pipefail
cd "$(dirname "$0")/.."
old=$(realpath "$1")
new=$(realpath "${2:-build}")
runs=${3:-5}
command -v /usr/bin/time >/dev/null || { echo "GNU time is missing: apt-get install time" >&2; exit 2; }
work=$(mktemp -d)
cups="$work/cups"
trap 'scripts/cups-test-server.sh stop "$cups" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen HOME="$work/home"
mkdir -p "$HOME"
floor=bench/merge_print_floor.py
font=${FLOOR_FONT:-$(fc-match -f '%{file}' 'IPAMincho:lang=ja')}

python3 "$floor" png "$work/bg.png"
"$new/bench/merge_print_sheet" "$new/share/kelvane/default.dat" "$work/bg.png" "$work/sheet.dat"
counts=(1 1000 20000)
for count in "${counts[@]}"; do python3 "$floor" csv "$count" "$work/rows$count.csv"; done
echo "background: $(stat -c %s "$work/bg.png") bytes of PNG; floor font: $font"

# The value of an arithmetic expression, to 3 decimals.
calc() { awk "BEGIN { printf \"%.3f\", $1 }"; }

# One run of variant on count rows: "wall cpu peak-kB bytes" appended to its record.
run() {
  local variant=$1 count=$2 out="$work/$1-$2.pdf" build
  case $variant in
    floor) /usr/bin/time -f "%e %U %S %M" -o "$work/t" python3 "$floor" pdf "$work/bg.png" "$font" \
             "$work/rows$count.csv" "$out" ;;
    *) build=${!variant}
       /usr/bin/time -f "%e %U %S %M" -o "$work/t" "$build/app/kelvane-batch" pdf "$work/sheet.dat" -o "$out" \
         --csv "$work/rows$count.csv" --columns 1,2,3,4,5,6 --data-dir "$build/share/kelvane" ;;
  esac
  read -r wall user system peak < "$work/t"
  echo "$wall $(calc "$user + $system") $peak $(stat -c %s "$out")" >> "$work/$variant-$count.runs"
}

for ((r = 0; r < runs; ++r)); do
  for count in "${counts[@]}"; do
    for variant in old new floor; do run "$variant" "$count"; done
  done
done

# The median of column k of a record.
median() { sort -g -k"$2" "$1" | awk -v k="$2" '{ v[NR] = $k } END { print v[int((NR + 1) / 2)] }'; }

printf '%-6s %7s  %9s %9s %9s  %9s %9s %9s  %8s %8s %8s  %10s %10s %10s\n' rows "" \
  "old wall" "new wall" "floor" "old cpu" "new cpu" "floor" "old MB" "new MB" "floor" "old bytes" "new bytes" "floor"
for count in "${counts[@]}"; do
  line=$(printf '%-6s %7s ' "$count" "median")
  for k in 1 2 3 4; do
    for variant in old new floor; do
      value=$(median "$work/$variant-$count.runs" "$k")
      case $k in
        3) value=$(awk "BEGIN { printf \"%.1f\", $value / 1024 }") ;;
      esac
      line+=$(printf ' %9s' "$value")
    done
    line+=' '
  done
  echo "$line"
done

# CPU µs per page beyond the first.
per_page() { calc "($(median "$work/$1-20000.runs" 2) - $(median "$work/$1-1.runs" 2)) * 1000000 / 19999"; }
echo "per page beyond the first, from 1 to 20,000 rows (CPU, µs):"
for variant in old new floor; do echo "   $variant: $(per_page "$variant")"; done
echo "ratios: 1 row new/floor wall $(calc "$(median "$work/new-1.runs" 1) / $(median "$work/floor-1.runs" 1)")," \
  "per page new/floor CPU $(calc "$(per_page new) / $(per_page floor)")," \
  "1,000 rows new/old wall $(calc "$(median "$work/new-1000.runs" 1) / $(median "$work/old-1000.runs" 1)")"

echo "== the same pages, pixel for pixel at 150 dpi (1 row; rows 1-20 and 19,981-20,000 of 20,000)"
python3 bench/compare_pdf_pages.py "$work/old-1.pdf" "$work/new-1.pdf"
python3 bench/compare_pdf_pages.py "$work/old-20000.pdf" "$work/new-20000.pdf" --first 1 --last 20
python3 bench/compare_pdf_pages.py "$work/old-20000.pdf" "$work/new-20000.pdf" --first 19981 --last 20000

echo "== 1,000 rows to a print queue"
if [ "$(id -u)" -ne 0 ]; then
  echo "   left out: the private print service needs root"
  exit 0
fi
CUPS_SERVER=$(scripts/cups-test-server.sh start "$cups")
export CUPS_SERVER
scripts/cups-test-server.sh add-queue "$cups" bench
# Held, so that the job stays in the spool as it came.
cupsdisable bench
for variant in old new; do
  build=${!variant}
  "$build/app/kelvane-batch" print "$work/sheet.dat" --printer bench --csv "$work/rows1000.csv" \
    --columns 1,2,3,4,5,6 --data-dir "$build/share/kelvane" > "$work/print-$variant.out"
  spooled=$(find "$cups/spool" -maxdepth 1 -name 'd*-001' -printf '%T@ %s\n' | sort -n | tail -1 | cut -d' ' -f2)
  pdf=$(median "$work/$variant-1000.runs" 4)
  echo "   $variant: $spooled bytes spooled, $(calc "$spooled / $pdf") × its PDF of $pdf bytes"
done
