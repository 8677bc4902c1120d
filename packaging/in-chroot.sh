#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by check-fresh.sh inside a fresh Debian chroot, from the unpacked source: build, lint,
# install, start, purge. Prints "ok ..." for each step passed and "FAIL ..." for the first
# one that fails (then exits 1).
set -uo pipefail
export DEBIAN_FRONTEND=noninteractive
# A user's PATH on Debian holds /usr/games; root's (and the chroot's) does not. A desktop
# session has a UTF-8 locale; the chroot has none (and Qt 6.8 says so on stderr).
export PATH=$PATH:/usr/games LANG=C.UTF-8
ok() { echo "ok $*"; }
fail() { echo "FAIL $*"; exit 1; }
quietly() { "$@" >/tmp/step.log 2>&1 || { tail -n 30 /tmp/step.log; return 1; }; }

apt-get update -qq || fail "apt-get update"
dpkg-query -W -f='${Package}\n' | sort >/tmp/baseline

# Build from a copy, so the .deb and .changes land beside it and not in /.
rm -rf /build && mkdir -p /build/klokkijken && cp -a . /build/klokkijken/ && cd /build/klokkijken || fail "copy"
quietly apt-get install -y --no-install-recommends build-essential lintian || fail "installing build-essential and lintian"
quietly apt-get build-dep -y ./ || fail "installing the build dependencies"
ok "build dependencies from debian/control installed"
quietly dpkg-buildpackage -us -uc || fail "dpkg-buildpackage -us -uc"
ok "dpkg-buildpackage -us -uc: $(cd .. && ls klokkijken_*.dsc klokkijken_*.deb | tr '\n' ' ')"
core=$(dpkg-query -S "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/libQt6Core.so.6" | cut -d: -f1,2)
ok "Qt's private ABI: the package depends on $(dpkg-deb -f ../klokkijken_*_*.deb Depends | tr ',' '\n' |
    grep -o 'qt6-base[a-z-]*-abi[^,]*'), $core provides $(dpkg-query -W -f='${Provides}' "$core")"

cd /build || fail "cd /build"
lintian --version
# Not one tag, down to the pedantic ones; an override in debian/*.lintian-overrides gives its reason.
lintian --pedantic --info --fail-on error,warning,info,pedantic klokkijken_*.changes 2>&1 |
    grep -v '^running with root privileges is not recommended!$' >/tmp/lintian.log
lintian_status=${PIPESTATUS[0]}
sed 's/^/lintian: /' /tmp/lintian.log
[ $lintian_status -eq 0 ] || fail "lintian --pedantic --info found tags"
[ ! -s /tmp/lintian.log ] || fail "lintian --pedantic --info printed tags"
ok "lintian --pedantic --info: no tag on the source, the .deb and the .changes"

# Back to the bare system, so the package brings in only what it declares.
mapfile -t extra < <(dpkg-query -W -f='${Package}\n' | sort | comm -13 /tmp/baseline -)
quietly apt-get purge -y "${extra[@]}" || fail "removing the build dependencies"
quietly apt-get autoremove --purge -y || fail "autoremove"
ok "build dependencies removed (${#extra[@]} packages)"

find / -xdev \( -path /build -o -path /src -o -path /proc \) -prune -o -print | sort >/tmp/paths-before
quietly apt-get install -y --no-install-recommends ./klokkijken_*.deb || fail "apt-get install ./klokkijken_*.deb"
ok "apt-get install ./$(ls klokkijken_*.deb) (its Depends only, no Recommends)"
dpkg -L klokkijken | grep -vx '/\.' | sort >/tmp/files  # '/.' is dpkg's name for the root
version=$(klokkijken --version) || fail "klokkijken --version"
[ "$version" = "klokkijken $(dpkg-query -W -f='${Version}' klokkijken)" ] || fail "--version says '$version'"
ok "klokkijken --version: $version (found on PATH: $(command -v klokkijken))"
klokkijken --help | grep -q -- --version || fail "--help"
klokkijken --bogus 2>/tmp/err; st=$?
[ $st -eq 2 ] && [ "$(wc -l </tmp/err)" -eq 1 ] || fail "--bogus: status $st, stderr: $(cat /tmp/err)"
ok "--help answers; an unknown option gets status 2 and one line: $(cat /tmp/err)"
verder=/usr/share/applications/org.example.brimvola.klokkijken.verder.desktop
grep -qx "$verder" /tmp/files || fail "the package carries no $verder"
klokkijken --verder --help | grep -q -- --vlaams || fail "--verder --help"
ok "the second menu entry is in the package; --verder --help answers"

# The display is the test's, not the package's: installed after the package's own check.
quietly apt-get install -y --no-install-recommends xvfb xdotool x11-utils || fail "installing xvfb"
export XDG_RUNTIME_DIR=/tmp/runtime && mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# A chroot shares the host's abstract X sockets: Xvfb picks a display no other X server holds,
# and it ends with this script, however that ends. Without -noreset it resets when xdpyinfo
# leaves, and turns away the program if it comes just then.
rm -f /tmp/xvfb.display
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>/tmp/xvfb.display >/tmp/xvfb.log 2>&1 &
xvfb=$!
app=""
trap 'kill $app $xvfb 2>/dev/null' EXIT
for _ in $(seq 100); do [ -s /tmp/xvfb.display ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 /tmp/xvfb.display 2>/dev/null)
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not come up: $(tail -n 5 /tmp/xvfb.log)"
klokkijken >/tmp/app.log 2>&1 &
app=$!
windows=""
for _ in $(seq 100); do
    windows=$(xdotool search --onlyvisible --pid $app 2>/dev/null)
    [ "$(echo "$windows" | grep -c .)" -ge 2 ] && break
    sleep 0.2
done
sleep 2
kill -0 $app 2>/dev/null || fail "klokkijken ended by itself: $(cat /tmp/app.log)"
[ "$(echo "$windows" | grep -c .)" -ge 2 ] || fail "klokkijken showed no windows: $(cat /tmp/app.log)"
for w in $windows; do
    echo "window $w: $(xwininfo -id "$w" | grep -E 'Width|Height' | tr -s ' \n' ' ') $(xprop -id "$w" WM_CLASS)"
    xprop -id "$w" WM_CLASS | grep -q '"klokkijken", "klokkijken"' || fail "window $w has another WM_CLASS"
done
wmclass=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/org.example.brimvola.klokkijken.desktop)
[ "$wmclass" = klokkijken ] || fail "StartupWMClass is '$wmclass'"
[ ! -s /tmp/app.log ] || fail "klokkijken wrote to stderr: $(cat /tmp/app.log)"
ok "started under Xvfb: $(echo "$windows" | grep -c .) windows shown, WM_CLASS klokkijken as the menu entry's StartupWMClass, nothing on stderr"
kill -0 $app 2>/dev/null || fail "klokkijken ended during the checks: $(cat /tmp/app.log)"
kill $app; wait $app 2>/dev/null
kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; app="" xvfb=""

quietly apt-get purge -y klokkijken || fail "apt-get purge klokkijken"
status=$(dpkg-query -W -f='${Status}' klokkijken 2>/dev/null)
case $status in "" | *not-installed) ;; *) fail "dpkg still holds klokkijken: $status" ;; esac
# Every path the package brought must be gone, unless it was there before it came.
left=$(comm -23 /tmp/files /tmp/paths-before | while read -r f; do [ -e "$f" ] && echo "$f"; done)
[ -z "$left" ] || fail "left after purge: $left"
stray=$(find / -xdev \( -path /build -o -path /src -o -path /proc -o -path /var/log \) -prune -o \
        \( -iname '*klokkijken*' -o -iname '*brimvola*' \) -print)
[ -z "$stray" ] || fail "left after purge: $stray"
ok "apt-get purge klokkijken: none of its $(grep -c . /tmp/files) paths nor anything named after it is left"
