#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds klokkijken with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test:
# the headless unit tests and the end-to-end walks under Xvfb with openbox.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
klok_need_packages "${KLOK_BUILD_PACKAGES[@]}" "${KLOK_RUN_PACKAGES[@]}" "${KLOK_TEST_PACKAGES[@]}"
# On a fresh Debian, fonts-urw-base35 changes its Type1 folder after fontconfig's trigger has
# cached it, so the first font users of the run all scan it again at once; then the first walk's
# window manager had shown no window 10 s later (Debian 12 and 13).
fc-cache

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLOK_SANITIZE=ON -DKLOK_WERROR=ON -DKLOK_TESTS=ON >/dev/null
cmake --build build-test -j"$(nproc)"
# The memcheck walk's plain build (valgrind cannot run beside the sanitizers); ctest runs it.
cmake -S . -B build-memcheck -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLOK_SANITIZE=OFF -DKLOK_TESTS=OFF >/dev/null
cmake --build build-memcheck --target walk -j"$(nproc)" >/dev/null
cd build-test
# The walks start their own displays and buses, so tests run side by side: five walks at a
# time (they mostly wait for a window or a voice), with the headless tests beside them
# (desk.json, made by tests/CMakeLists.txt with its five desk slots).
ctest --output-on-failure --timeout 1200 --resource-spec-file desk.json -j"$(( $(nproc) + 5 ))" "$@"
