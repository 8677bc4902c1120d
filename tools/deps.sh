# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh, test.sh and bench/run.sh: makes sure Debian's packages are there.
# As root it installs what is missing with apt-get; otherwise it names what to install.

klok_need_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || {
            echo "apt-get could not install: ${missing[*]}" >&2
            return 1
        }
    else
        echo "Please install these Debian packages first (as root):" >&2
        echo "    apt-get install ${missing[*]}" >&2
        return 1
    fi
}

KLOK_BUILD_PACKAGES=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev fonts-liberation2)
KLOK_RUN_PACKAGES=(libqt6svg6 qt6-qpa-plugins)
KLOK_TEST_PACKAGES=(xvfb openbox xdotool wmctrl imagemagick x11-utils python3 strace valgrind)
# Desktops of other sizes, scales and screens: xrdb (Xft.dpi) and xrandr (monitors).
KLOK_TEST_PACKAGES+=(x11-xserver-utils)
# Fonts: Debian 12's other Liberation (1.07), which the texts must not fall to.
KLOK_TEST_PACKAGES+=(fonts-liberation)
# fc-cache: test.sh brings the system's font cache up to date before the walks.
KLOK_TEST_PACKAGES+=(fontconfig)

# Each capability's own needs, one block each.
# Installing: staging checks of the installed files.
KLOK_TEST_PACKAGES+=(desktop-file-utils appstream)
# The teacher's record: README's desktop entry launched as a desktop launches it (gio launch).
KLOK_TEST_PACKAGES+=(libglib2.0-bin)

# The X server asked directly: whether it answers at all, and whether it is XWayland.
KLOK_BUILD_PACKAGES+=(pkgconf libxcb1-dev libxcb-randr0-dev)

# The program's own scale joins Qt's through Qt's high-DPI scaling (its private headers).
KLOK_BUILD_PACKAGES+=(qt6-base-private-dev)

# Wayland: the compositor the tests run the game under.
KLOK_RUN_PACKAGES+=(qt6-wayland)
KLOK_TEST_PACKAGES+=(weston xwayland)

# Voice: speech-dispatcher's client library, and a sound server to hear it in the tests.
KLOK_BUILD_PACKAGES+=(libspeechd-dev)
KLOK_RUN_PACKAGES+=(libspeechd2)
KLOK_TEST_PACKAGES+=(speech-dispatcher speech-dispatcher-espeak-ng pulseaudio pulseaudio-utils sox)

# Accessibility: the screen readers' bus and its Python client, and Qt's private headers, with
# which the unit tests switch Qt's accessibility on as a reader registering does.
KLOK_TEST_PACKAGES+=(at-spi2-core dbus-daemon python3-pyatspi qt6-base-private-dev)

# Screen reader: Orca itself, listening as a pupil's would.
KLOK_TEST_PACKAGES+=(orca)

# Window managers the entry screen must hold the keyboard under: GNOME's and KDE's, on X11.
KLOK_TEST_PACKAGES+=(mutter kwin-x11)
