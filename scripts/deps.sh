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
    # tests: the till on an X server of a shop's screen size under a window manager; xdotool
    # presses its keys and clicks its frame there as a user does (x11-utils' xwininfo and xprop
    # tell where the frame lies)
    xvfb openbox xdotool x11-utils
    # tests: exported workbooks read back by openpyxl, the layering checked (scripts/layers.py);
    # both run with Debian's own python3
    python3 python3-openpyxl
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    # Another apt (the system's daily update, a software centre) may hold the package locks for a
    # while: wait for it rather than fail. apt-get waits for dpkg's lock itself (DPkg::Lock::Timeout)
    # but not for the lock of the package lists, so a run refused for a lock is tried again until
    # the same ten minutes have passed. A passing hiccup of the package mirror is retried too.
    apt_get() {
        local log rc deadline=$((SECONDS + 600))
        log=$(mktemp)
        while :; do
            rc=0
            "${sudo[@]}" env LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
                apt-get -o Acquire::Retries=5 -o DPkg::Lock::Timeout=600 "$@" 2>&1 | tee "$log" || rc=$?
            if [ "$rc" -ne 0 ] && grep -q "Could not get lock" "$log" && [ "$SECONDS" -lt "$deadline" ]; then
                echo "Another program is using the package manager; waiting for it..." >&2
                sleep 3
                continue
            fi
            rm -f "$log"
            return "$rc"
        done
    }
    apt_get update
    apt_get install -y --no-install-recommends "${missing[@]}"
fi
