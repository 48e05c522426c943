#!/usr/bin/env bash
# Checks a Kelvane package as a user gets it: lintian finds no error, apt installs it with what it
# depends on, the installed programs start from /usr/bin and make a PDF of a factory document.
# The package is removed again at the end.
set -euo pipefail
deb=$(realpath "$1")
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

lintian --fail-on error --tag-display-limit 0 "$deb"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"; DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get purge -y -qq kelvane >/dev/null' EXIT

grep -qx 'Exec=/usr/bin/kelvane %f' /usr/share/applications/kelvane.desktop
# No display: --version must answer before the program would need one.
env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/kelvane --version
/usr/bin/kelvane-batch pdf /usr/share/kelvane/default.dat -o "$work/sheet.pdf" --data-dir /usr/share/kelvane
pdfinfo "$work/sheet.pdf" | grep -q '^Pages: *1$'
echo "Package checked: $(basename "$deb")"
