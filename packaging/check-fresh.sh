#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Out of CI (it needs root, chroots and a good while): on fresh minimal Debian 12 and 13 it
# builds the package, lints it, installs it with only its declared dependencies, starts it on
# a virtual display, purges it and checks that nothing of it is left.
#
#   packaging/check-fresh.sh                 # bookworm and trixie, one after the other
#   packaging/check-fresh.sh trixie          # one release
#
# It tests the committed HEAD (the chroot gets `git archive HEAD`): commit first.
# Each release's full log is in /var/tmp/fresh-debian/SUITE/last.log (fresh-debian.sh's place).
set -u
cd "$(dirname "$0")/.."
fresh=${KLOK_FRESH_DEBIAN:-}
for candidate in ../shared/tools/fresh-debian.sh ../../shared/tools/fresh-debian.sh; do
    [ -n "$fresh" ] || { [ -x "$candidate" ] && fresh=$candidate; }
done
[ -n "$fresh" ] || { echo "fresh-debian.sh not found (set KLOK_FRESH_DEBIAN)" >&2; exit 2; }

suites=("$@")
[ ${#suites[@]} -gt 0 ] || suites=(bookworm trixie)
status=0
for suite in "${suites[@]}"; do
    echo "== Debian $suite"
    if "$fresh" --suite "$suite" packaging/in-chroot.sh; then
        echo "== Debian $suite: PASS"
    else
        echo "== Debian $suite: FAIL"
        status=1
    fi
    grep -E '^(ok|FAIL|lintian)' "${KLOK_FRESH:-/var/tmp/fresh-debian}/$suite/last.log" | sed 's/^/   /'
done
exit $status
