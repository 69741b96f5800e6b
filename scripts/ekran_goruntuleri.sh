#!/usr/bin/env bash
# Makes the pictures of every window in docs/ekranlar/ anew: the window test draws each window at
# 1366 x 768 (the offscreen platform on the tests' screen of that size) and keeps its picture there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cmake --build build --target tst_ekranlar tst_ekranlar_secenekler
mkdir -p docs/ekranlar
for program in tst_ekranlar tst_ekranlar_secenekler; do
    VELOSTRA_EKRAN_KLASORU="$PWD/docs/ekranlar" \
        QT_QPA_PLATFORM="offscreen:configfile=$PWD/build/tests/ekran-1366x768.json" build/tests/$program
done
