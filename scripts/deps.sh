#!/usr/bin/env bash
# Installs the Debian packages Velostra needs to build, run and test (skips what is there).
# Packages install without their recommends, so every package is named here.
set -euo pipefail
packages=(
    # build tools
    cmake ninja-build g++ pkg-config
    # Qt: widgets, printing, network, XML, test; Charts' CMake config needs Qt's OpenGL modules
    qt6-base-dev libgl-dev libqt6opengl6-dev qt6-charts-dev
    # sounds: Qt Multimedia's audio output, which speaks to the sound server through PulseAudio's
    # client library (no media backend, so no GStreamer plugins)
    qt6-multimedia-dev libpulse0
    # Qt's own Turkish texts for the standard dialogs and buttons
    qt6-translations-l10n
    # database, backup zip, barcodes, Excel; libcrypto's headers for the password digests
    libsqlcipher-dev sqlcipher libssl-dev libminizip-dev libzint-dev libxlsxwriter-dev libfreexl-dev
    # fonts with every Turkish letter, on screen and in printed pages
    fonts-dejavu-core
    # database servers through ODBC: the driver manager (with its headers), MariaDB's driver and
    # FreeTDS (SQL Server); the tests' own MariaDB server and its client, without the system
    # service that mariadb-server would start
    unixodbc-dev odbc-mariadb tdsodbc mariadb-server-core mariadb-client-core
    # tests: PDFs read back as text, archives looked into, printed barcodes read back by a decoder
    poppler-utils unzip libzbar-dev
    # tests: exported workbooks read back by openpyxl, the layering checked (scripts/layers.py);
    # both run with Debian's own python3
    python3 python3-openpyxl
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    # A passing hiccup of the package mirror is retried instead of failing the run.
    $sudo apt-get -o Acquire::Retries=5 update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o Acquire::Retries=5 install -y --no-install-recommends "${missing[@]}"
fi
