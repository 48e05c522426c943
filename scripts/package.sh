#!/usr/bin/env bash
# Builds the Debian package of Kelvane, kelvane_<version>_<arch>.deb, in the given build folder
# (default: build-release, a Release build) and prints its path. Only what the package holds is built.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-release}
build_type=${2:-Release}
scripts/install-deps.sh >&2
# The build's own output goes to stderr: stdout is the package's path alone.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build "$build_dir" -j2 --target kelvane kelvane-batch kelvane-factory-data-files kelvane-manual \
  kelvane-changelog >&2
rm -f "$build_dir"/kelvane_*.deb
(cd "$build_dir" && cpack >/dev/null)
ls "$PWD/$build_dir"/kelvane_*.deb
