#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Out of CI (two package builds, a good while): builds the package twice from the committed
# HEAD with Debian's reprotest in its local mode, the second time varying all that reprotest
# varies by default but the user (build path, time, time zone, locale, umask, file order, host
# and domain name, kernel, CPUs, home, PATH, environment), and compares the .deb files; any
# difference is shown by diffoscope. Run as root on Debian, after `apt-get build-dep ./`.
#
#   packaging/reprotest.sh            # the .debs of both builds and the differences in /var/tmp/klok-reprotest/out
set -u
cd "$(dirname "$0")/.." || exit 2
for tool in reprotest faketime disorderfs diffoscope fusermount3; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing: apt-get install reprotest faketime disorderfs diffoscope fuse3" >&2; exit 2; }
done
work=${KLOK_REPROTEST:-/var/tmp/klok-reprotest}
rm -rf "$work" && mkdir -p "$work/klokkijken" || exit 2
git archive HEAD | tar -x -C "$work/klokkijken" || exit 2
cd "$work" || exit 2
# The user and group need build users set up beforehand (user_group.available): left out.
reprotest --vary=-user_group --store-dir="$work/out" klokkijken -- null >"$work/reprotest.log" 2>&1
status=$?
sed -nE '/^={3,}$/,$p' "$work/reprotest.log" | head -n 20
echo "reprotest: exit $status (log: $work/reprotest.log)"
exit $status
