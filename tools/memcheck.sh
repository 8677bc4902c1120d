#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one full scripted walk through the program (tools/walk.cpp) under valgrind's
# memcheck, headless: fails on any invalid read or write, use of uninitialised memory,
# definite leak, or step that did not go as expected. Valgrind cannot run beside ASan,
# so this uses its own plain build in build-memcheck/.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
klok_need_packages "${KLOK_BUILD_PACKAGES[@]}" "${KLOK_RUN_PACKAGES[@]}" valgrind

build=build-memcheck
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLOK_SANITIZE=OFF -DKLOK_TESTS=OFF >/dev/null
cmake --build "$build" --target walk -j"$(nproc)" >/dev/null

# A private runtime directory, as a desktop session has, so Qt does not make one in /tmp.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
echo "memcheck: one full walk under valgrind (about half a minute)"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
  valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=3 \
  --suppressions=tools/valgrind.supp --num-callers=30 --quiet \
  "$build/tools/walk"
echo "memcheck: no errors"
