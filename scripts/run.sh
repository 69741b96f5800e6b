#!/usr/bin/env bash
# Installs what is missing, builds, prepares the program folder (a fresh database with
# sample products on the first run) and starts Velostra.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
cd build/program
./velostra --kur --ornek
exec ./velostra
