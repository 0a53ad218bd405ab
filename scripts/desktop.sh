# A desktop of its own for a script that runs the real program: a virtual
# X server on a free display with the openbox window manager, the one
# desktop of every test that runs the program under X, of the screen-reader
# tests (tests/accessibility/reader_session.sh) and of the guide's pictures,
# which source this.
# Sourcing it makes a scratch folder, $work; the desktop, the folder and a
# program started on the desktop whose process is in $app_pid end with the
# script.

xvfb_pid= wm_pid= app_pid=
work=$(mktemp -d)
trap end_desktop_script EXIT

end_desktop_script() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    stop_desktop
    rm -rf "$work"
}

# Ends the script as a skipped test (status 77) when a tool it needs is
# missing; $installer names what installs the tools.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (${installer:-./test} installs it)"
            exit 77
        fi
    done
}

fail() {
    echo "FAIL: $*"
    exit 1
}

# Polls a command until it succeeds, for at most $1 tenths of a second.
wait_for() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# Starts the X server (the screen size as WIDTHxHEIGHT, 1280x1024 unless
# given) and the window manager, and points DISPLAY at them; false when
# they did not come up. Now and then, with other X servers starting at the
# same moment, the window manager cannot open the display that the X server
# reported ("server already running" in the X server's log): then both
# start again, on another display.
start_desktop() {
    local attempt
    use_liberation_alone
    for attempt in 1 2 3; do
        start_x_server "${1:-1280x1024}" || return 1
        start_window_manager && return 0
        echo "the window manager could not open $DISPLAY; again" >&2
        stop_desktop
    done
    echo "openbox did not start:" >&2
    cat "$work/openbox.log" "$work/xvfb.log" >&2
    return 1
}

# The desktop's typefaces are Liberation alone, which the two commands
# install, whatever else this machine has: the teacher's window follows the
# desktop, and what "sans" means depends on the fonts that other packages
# bring along (DejaVu Sans on one Debian, Nimbus Sans on another). Fontconfig
# keeps the system's configuration, drops every other typeface, and takes
# Liberation for the three generic families, which Debian's own rules do not
# map to it.
use_liberation_alone() {
    cat >"$work/fonts.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <selectfont>
    <acceptfont>
      <pattern><patelt name="family"><string>Liberation Sans</string></patelt></pattern>
      <pattern><patelt name="family"><string>Liberation Serif</string></patelt></pattern>
      <pattern><patelt name="family"><string>Liberation Mono</string></patelt></pattern>
    </acceptfont>
    <rejectfont><pattern/></rejectfont>
  </selectfont>
  <alias><family>sans-serif</family><prefer><family>Liberation Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>Liberation Serif</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>Liberation Mono</family></prefer></alias>
</fontconfig>
CONF
    export FONTCONFIG_FILE="$work/fonts.conf"
}

# A free display: the X server picks the number and reports it. The report
# of an earlier desktop must not be taken for it. The screen has 96 dots to
# the inch, as the window is designed for, and keys do not repeat: on a
# busy machine the release of a key that a test pressed can come late
# enough for the key to repeat, and a repeated key is a command or a
# character that the test never gave.
start_x_server() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -dpi 96 -r -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_for 100 test -s "$work/display" || { echo "the X server did not start" >&2; return 1; }
    export DISPLAY=":$(cat "$work/display")"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI
}

# Up when it has marked the root window as managed; false when it ended
# or took more than a minute.
start_window_manager() {
    # The title bar in the window's own typeface rather than whatever "sans"
    # means on this machine, so that a picture of the framed window is the
    # same on every machine that builds the program.
    local config=(--sm-disable)
    if [ -f /etc/xdg/openbox/rc.xml ]; then
        sed 's|<name>sans</name>|<name>Liberation Sans</name>|' /etc/xdg/openbox/rc.xml >"$work/openbox-rc.xml"
        config+=(--config-file "$work/openbox-rc.xml")
    fi
    openbox "${config[@]}" >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wait_for 600 sh -c "! kill -0 $wm_pid || xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" &&
        kill -0 "$wm_pid" 2>/dev/null
}

stop_desktop() {
    local pid
    for pid in $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    wm_pid= xvfb_pid=
}
