#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds klokkijken (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
klok_need_packages "${KLOK_BUILD_PACKAGES[@]}" "${KLOK_RUN_PACKAGES[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKLOK_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target klokkijken >/dev/null

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Built build/klokkijken, but there is no desktop to show it on (DISPLAY is not set)." >&2
    echo "Run ./run.sh from a desktop session, or try it on a virtual display:" >&2
    echo "    xvfb-run -a ./build/klokkijken" >&2
    exit 1
fi
exec ./build/klokkijken
