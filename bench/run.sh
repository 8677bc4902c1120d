#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmark: builds what it needs (Release, in build-bench/, with the floor program and
# the bench's helpers, and the game as it was at 46cfaa3 for the memory section), measures,
# prints a table and writes bench/out/results.json.
#     bench/run.sh                    every section
#     bench/run.sh startup memory     some of: startup memory walk callgrind farewell voice drag bord orca
# BENCH_RUNS (11), BENCH_MEMORY_RUNS (5), BENCH_FAREWELL_RUNS (5) and BENCH_VOICE_RUNS (5) set
# the number of runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
# fonts-liberation: 46cfaa3 embedded Debian 12's Liberation 1.07 from it.
klok_need_packages "${KLOK_BUILD_PACKAGES[@]}" "${KLOK_RUN_PACKAGES[@]}" \
    libx11-dev libxdamage-dev libxtst-dev valgrind xvfb openbox xdotool x11-utils imagemagick python3 \
    speech-dispatcher speech-dispatcher-espeak-ng pulseaudio pulseaudio-utils fonts-liberation \
    orca at-spi2-core dbus-daemon python3-pyatspi

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKLOK_TESTS=OFF -DKLOK_BENCH=ON >/dev/null
# Two jobs: the machine this runs on is often shared, and the build must not crowd it.
cmake --build build-bench -j2 --target klokkijken klokkijken-voice floor drive mapwatch >/dev/null

# The memory section sets the game beside itself as it was before its fonts became Liberation 2,
# built here from the repository's history the same way; nothing of it is committed.
base=46cfaa3
if [ ! -f build-bench/base-$base/src/CMakeLists.txt ]; then
    rm -rf build-bench/base-$base/src && mkdir -p build-bench/base-$base/src
    git archive $base | tar -x -C build-bench/base-$base/src
fi
cmake -S build-bench/base-$base/src -B build-bench/base-$base/build -DCMAKE_BUILD_TYPE=Release -DKLOK_TESTS=OFF >/dev/null
cmake --build build-bench/base-$base/build -j2 --target klokkijken >/dev/null
exec python3 bench/bench.py --build build-bench --base build-bench/base-$base/build/klokkijken "$@"
