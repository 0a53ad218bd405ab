# Installs the Debian packages that are missing, with sudo when not root.
# Sourced by ./run and ./test.

ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# What building the program needs, with Qt Svg, which renders the window's
# drawings and the program's icons at build time, the platform plugins it
# runs on and Qt's own texts in Dutch.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev fonts-liberation2
                qt6-qpa-plugins qt6-translations-l10n)

# What the tests need besides: an X server, a window manager and X tools for
# the smoke test; the tools that measure; the reader of the worksheets'
# PDFs (poppler-utils); the checkers of the desktop entry and
# the AppStream metadata; the tools that build the Debian package from its
# source package (dpkg-dev, debhelper, and git, which lists the project's
# files for its tarball) and lintian, which judges it;
# valgrind for the leak check; clang with its runtime
# libraries for the fuzz target; and the accessibility bus with a client
# library, on a D-Bus session of the test's own, and the screen reader
# Orca, for the screen-reader tests; Qt's GTK platform theme, under which
# the window must look as under any other desktop; Qt's platform headers
# for the clock of the monkey test; Samba, rclone and FUSE for the results
# on a school share; inotify-tools, whose inotifywait sees that the window
# without results writes nothing.
TEST_PACKAGES=(xvfb openbox x11-utils xdotool imagemagick libbenchmark-dev qt6-base-private-dev poppler-utils
               desktop-file-utils appstream dpkg-dev debhelper git lintian valgrind clang libclang-rt-dev
               dbus dbus-bin at-spi2-core python3 python3-pyatspi gir1.2-atspi-2.0 orca
               qt6-gtk-platformtheme samba rclone fuse3 inotify-tools)

# How ./run configures the program's build (the preset "run" of
# CMakePresets.json, in build-run/): without the tests and the benchmarks,
# so that none of the test packages is needed. ./test checks with the same
# step, in a folder of its own given after -B, that this stays so.
configure_program() {
    cmake --preset run "$@" >/dev/null
}

# Installs what the Debian package's build needs and is missing
# (debian/control's Build-Depends, the tests' too), for
# scripts/debian-package.sh.
ensure_build_depends() {
    ensure_packages dpkg-dev git
    dpkg-checkbuilddeps >/dev/null 2>&1 && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing what debian/control's Build-Depends name"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get build-dep -y -qq ./ >/dev/null
}
