#!/usr/bin/env bash
# Installs the Debian packages Kelvane needs to build, test and run; does nothing when all are there.
# The print service is among them: the print tests print on a private queue of their own; the
# Debian tools among them make and check the package; an X server, an input method and X tools type
# Japanese into the running program.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n
  libicu-dev libharfbuzz-dev libpng-dev libjpeg-dev zlib1g-dev libdeflate-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-mincho fonts-ipafont-gothic fonts-dejavu-core fontconfig libfontconfig-dev
  fonts-kouzan-mouhitsu fonts-aoyagi-kouzan-t fonts-aoyagi-soseki
  clang libclang-rt-14-dev
  poppler-utils
  cups cups-client cups-filters cups-ipp-utils libcups2-dev
  dpkg-dev file lintian
  xvfb x11-utils xdotool imagemagick dbus-x11 fcitx5 fcitx5-mozc fcitx5-frontend-qt6
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
