#!/usr/bin/env bash
# Installs the Debian packages Velostra needs to build, run and test (skips what is there).
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-charts-dev qt6-multimedia-dev libgl-dev
    libsqlcipher-dev sqlcipher libquazip1-qt6-dev libzint-dev libxlsxwriter-dev libfreexl-dev
    fonts-dejavu-core poppler-utils unzip)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
