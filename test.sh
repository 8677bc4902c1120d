#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds klokkijken with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test:
# the headless unit tests and the end-to-end walks under Xvfb with openbox.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
klok_need_packages "${KLOK_BUILD_PACKAGES[@]}" "${KLOK_RUN_PACKAGES[@]}" "${KLOK_TEST_PACKAGES[@]}"

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLOK_SANITIZE=ON -DKLOK_WERROR=ON -DKLOK_TESTS=ON >/dev/null
cmake --build build-test -j"$(nproc)"
cd build-test
# The walks start their own displays and buses, so tests run side by side; those that time
# what a pupil sees or hears are marked to run alone (tests/e2e/CMakeLists.txt).
ctest --output-on-failure --timeout 1200 -j"$(nproc)" "$@"
../tools/memcheck.sh  # one full walk under valgrind: no invalid access, no definite leak
