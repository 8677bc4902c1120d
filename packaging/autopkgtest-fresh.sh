#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Out of CI (it needs root, chroots and a good while): the package's own tests (debian/tests),
# run by Debian's autopkgtest in its chroot mode on fresh minimal Debian 12 and 13. The package
# is built in one fresh chroot of the release; the runner installs it with its test
# dependencies into another and runs the tests there.
#
#   packaging/autopkgtest-fresh.sh                 # bookworm and trixie, one after the other
#   packaging/autopkgtest-fresh.sh trixie          # one release
#
# It tests the committed HEAD (`git archive HEAD`): commit first. The host needs the autopkgtest
# package. Each release's runner output is in /var/tmp/fresh-debian/SUITE/autopkgtest/ (the
# place of fresh-debian.sh, whose clean base of each release both chroots start from).
set -u
cd "$(dirname "$0")/.." || exit 2
fresh=${KLOK_FRESH_DEBIAN:-}
for candidate in ../shared/tools/fresh-debian.sh ../../shared/tools/fresh-debian.sh; do
    [ -n "$fresh" ] || { [ -x "$candidate" ] && fresh=$candidate; }
done
[ -n "$fresh" ] || { echo "fresh-debian.sh not found (set KLOK_FRESH_DEBIAN)" >&2; exit 2; }
command -v autopkgtest >/dev/null || { echo "autopkgtest is not installed (apt-get install autopkgtest)" >&2; exit 2; }

testbed=""
unmount() {
    [ -n "$testbed" ] || return 0
    for m in dev/shm dev/pts dev sys proc; do umount -l "$testbed/$m" 2>/dev/null; done
    rm -rf "$testbed"
    testbed=""
}
trap unmount EXIT

run_suite() {
    local suite=$1 base out kept
    base=${KLOK_FRESH:-/var/tmp/fresh-debian}/$suite
    out=$base/autopkgtest
    rm -rf "$out" && mkdir -p "$out" || return 1
    # The build: its chroot is kept just long enough to take the package out of it.
    "$fresh" --suite "$suite" --keep \
        'export DEBIAN_FRONTEND=noninteractive; apt-get update -qq && apt-get build-dep -y -qq ./ >/dev/null &&
         dpkg-buildpackage -us -uc -b' >"$out/build.out" 2>&1
    local status=$?
    kept=$(sed -n 's/^chroot kept: //p' "$out/build.out")
    [ -n "$kept" ] && cp "$kept"/klokkijken_*.deb "$out/" 2>/dev/null
    [ -n "$kept" ] && rm -rf "$kept"
    if [ $status -ne 0 ] || ! ls "$out"/klokkijken_*.deb >/dev/null 2>&1; then
        cat "$out/build.out"
        echo "the package did not build on $suite"
        return 1
    fi
    echo "built $(cd "$out" && ls klokkijken_*.deb) on a fresh Debian $suite"

    # The test bed: the release's clean base, with the mounts a desktop program needs.
    testbed=$base/autopkgtest.$$
    mkdir -p "$testbed" && tar -C "$testbed" -xf "$base/clean.tar" || return 1
    cp /etc/resolv.conf "$testbed/etc/resolv.conf" 2>/dev/null
    mount -t proc proc "$testbed/proc" && mount --rbind /sys "$testbed/sys" && mount --bind /dev "$testbed/dev" &&
        mount --bind /dev/pts "$testbed/dev/pts" && mount -t tmpfs tmpfs "$testbed/dev/shm" || return 1
    chroot "$testbed" apt-get update -qq >"$out/apt-update.log" 2>&1 || { cat "$out/apt-update.log"; return 1; }
    mkdir -p "$out/src" && git archive HEAD | tar -x -C "$out/src" || return 1
    autopkgtest --output-dir "$out/result" --summary "$out/summary" "$out"/klokkijken_*.deb "$out/src/" \
        -- chroot "$testbed" >"$out/autopkgtest.log" 2>&1
    status=$?
    unmount
    sed 's/^/   /' "$out/summary" 2>/dev/null
    [ $status -eq 0 ] || { tail -n 40 "$out/autopkgtest.log"; return 1; }
}

suites=("$@")
[ ${#suites[@]} -gt 0 ] || suites=(bookworm trixie)
result=0
for suite in "${suites[@]}"; do
    echo "== Debian $suite"
    if run_suite "$suite"; then
        echo "== Debian $suite: PASS"
    else
        echo "== Debian $suite: FAIL"
        result=1
    fi
done
exit $result
