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

# What building the program needs, with the renderer of its bitmap icons
# and the platform plugins it runs on.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev fonts-liberation2
                qt6-qpa-plugins librsvg2-bin)

# What the tests need besides: an X server, a window manager and X tools for
# the smoke test; the tools that measure; the reader of the worksheets'
# PDFs (poppler-utils); the checkers of the desktop entry,
# the AppStream metadata and the Debian package (CPack's dependency scan
# needs dpkg-dev); valgrind for the leak check; clang with its runtime
# libraries for the fuzz target; and the accessibility bus with a client
# library, on a D-Bus session of the test's own, for the screen-reader test.
TEST_PACKAGES=(xvfb openbox x11-utils xdotool imagemagick libbenchmark-dev poppler-utils
               desktop-file-utils appstream dpkg-dev lintian valgrind clang libclang-rt-14-dev
               dbus dbus-bin at-spi2-core python3 python3-pyatspi gir1.2-atspi-2.0)

# How ./run configures the program's build: without the tests and the
# benchmarks, so that none of the test packages is needed. ./test checks
# with the same step that this stays so.
configure_program() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF "$@" >/dev/null
}
