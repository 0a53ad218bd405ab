#!/usr/bin/env bash
# The window looks the same on every desktop: screenshots of it under Qt's
# GTK platform theme with the dark Adwaita theme, as a GNOME user in dark
# mode gets, are those under the default theme, pixel for pixel. Both run
# under a virtual X server with openbox: the window made as the program
# makes it with the draws from a fixed seed, in four states, and the real
# program as it opens, of which the parts that do not depend on the drawn
# exercise are compared (the settings bar with its choices and the score
# panel).
#
# usage: same_on_every_desktop.sh PATH/TO/window_shots PATH/TO/rekenbrug
set -uo pipefail
shots=$1 program=$2

. "$(dirname "$0")/../../scripts/desktop.sh"
require_tools Xvfb openbox xprop xdotool import convert
plugin=$(find /usr/lib -path '*qt6/plugins/platformthemes/libqgtk3.so' -print -quit 2>/dev/null)
if [ -z "$plugin" ]; then
    echo "SKIP: Qt's GTK platform theme is not installed (Debian package qt6-gtk-platformtheme; ./test installs it)"
    exit 77
fi

# In a build with the sanitizers, the GTK theme's libraries keep memory
# until the process ends that the leak check would count against the
# program; leaks are the subject of startup_exit_leaks, not of this test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Takes the screenshots into $work/NAME on a desktop of their own, with the
# given environment; what the program says of the desktop's palette goes to
# $work/NAME.txt.
shoot() {
    local name=$1
    shift
    mkdir -p "$work/$name"
    start_desktop || fail "no desktop to run the window on"
    env "$@" LC_ALL=C.UTF-8 "$shots" "$work/$name" >"$work/$name.txt" 2>"$work/$name.log" ||
        { cat "$work/$name.log"; fail "the screenshots under $* were not made"; }
    # The real program, the pointer away from its window.
    xdotool mousemove 0 0
    env "$@" LC_ALL=C.UTF-8 "$program" >"$work/$name-program.log" 2>&1 &
    local pid=$! window
    wait_for 200 xdotool search --onlyvisible --pid "$pid" --name . || fail "the program showed no window under $*"
    window=$(xdotool search --onlyvisible --pid "$pid" --name . | head -1)
    sleep 1
    import -window "$window" "$work/$name/program.png" || fail "no screenshot of the program under $*"
    kill "$pid" && wait "$pid"
    # Bare pixels, without the time stamps that a PNG file would carry.
    convert "$work/$name/program.png" -crop 754x119+23+8 +repage "$work/$name/program-settings.ppm"
    convert "$work/$name/program.png" -crop 177x314+601+160 +repage "$work/$name/program-score.ppm"
    rm "$work/$name/program.png"
    stop_desktop
}

shoot default -u QT_QPA_PLATFORMTHEME -u GTK_THEME
shoot dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark

# The dark theme was in force: its own window background is dark.
colour=$(sed -n 's/^desktop window colour #//p' "$work/dark.txt")
[ -n "$colour" ] || fail "the dark run did not report the desktop's palette"
lightness=$(( (16#${colour:0:2} + 16#${colour:2:2} + 16#${colour:4:2}) / 3 ))
[ "$lightness" -lt 128 ] || fail "the GTK theme's palette is not dark (#$colour): the dark theme was not in force"

differing=()
for picture in "$work"/default/*; do
    name=$(basename "$picture")
    cmp -s "$picture" "$work/dark/$name" || differing+=("$name")
done
[ "$(ls "$work/default" | wc -l)" -eq 6 ] || fail "expected 6 screenshots, found $(ls "$work/default" | wc -l)"
if [ ${#differing[@]} -gt 0 ]; then
    keep=${TMPDIR:-/tmp}/rekenbrug-dark-desktop
    rm -rf "$keep" && cp -r "$work" "$keep"
    fail "the window differs under the dark desktop theme: ${differing[*]} (both sets kept in $keep)"
fi
echo "PASS: the window and the program look the same under the dark GTK theme (#$colour) as under the default theme"
