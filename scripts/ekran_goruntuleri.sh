#!/usr/bin/env bash
# Makes the pictures of every window in docs/ekranlar/ anew: the window test draws each window at
# 1366 x 768 (the offscreen platform) and keeps its picture there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cmake --build build --target tst_ekranlar
mkdir -p docs/ekranlar
VELOSTRA_EKRAN_KLASORU="$PWD/docs/ekranlar" QT_QPA_PLATFORM=offscreen build/tests/tst_ekranlar
