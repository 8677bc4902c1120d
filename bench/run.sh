#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmark: builds what it needs (Release, in build-bench/, with the floor program and
# the bench's helpers), measures, prints a table and writes bench/out/results.json.
#     bench/run.sh                    every section
#     bench/run.sh startup farewell   some of: startup walk callgrind farewell voice drag
# BENCH_RUNS (11), BENCH_FAREWELL_RUNS (5) and BENCH_VOICE_RUNS (5) set the number of runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
klok_need_packages "${KLOK_BUILD_PACKAGES[@]}" "${KLOK_RUN_PACKAGES[@]}" \
    libx11-dev libxdamage-dev libxtst-dev valgrind xvfb openbox xdotool x11-utils imagemagick python3 \
    speech-dispatcher speech-dispatcher-espeak-ng pulseaudio pulseaudio-utils

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKLOK_TESTS=OFF -DKLOK_BENCH=ON >/dev/null
# Two jobs: the machine this runs on is often shared, and the build must not crowd it.
cmake --build build-bench -j2 --target klokkijken klokkijken-voice floor drive mapwatch >/dev/null
exec python3 bench/bench.py --build build-bench "$@"
