#!/usr/bin/env bash
# Installs what is missing, builds the two programs and their program folder (not the tests or
# benchmarks), prepares it (a fresh database with sample products on the first run) and starts
# Velostra.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target velostra raporla velostra_sqlite program_folder
cd build/program
./velostra --kur --ornek
exec ./velostra
