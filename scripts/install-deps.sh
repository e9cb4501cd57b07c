#!/usr/bin/env bash
# Installs, by name from Debian's packages, everything the build, the tests and the demo need.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config ccache
  libsqlite3-dev sqlite3
  libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev libcurl4-openssl-dev libcpp-httplib-dev
  libpugixml-dev nlohmann-json3-dev
  libcairo2-dev poppler-utils
  libxlsxwriter-dev python3-openpyxl python3-xlrd
  qt6-base-dev qt6-translations-l10n adwaita-icon-theme xdg-utils
  xvfb openbox x11-utils locales
  clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14 python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
