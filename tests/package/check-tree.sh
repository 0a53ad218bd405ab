# Checks an installed tree below the prefix given as the first argument:
# every file of the desktop integration in its place, the icon sizes, the
# manual page, the guide with its pictures, and the menu entry and the
# software-centre description valid. The second argument is what the
# manual page's name ends with: "" as installed, ".gz" in the package.
# Sourced by the install and package checks.
. "$(dirname "${BASH_SOURCE[0]}")/png-size.sh"

check_tree() {
    local prefix=$1 man=rekenbrug.1${2-} id=example.rekenbrug.Rekenbrug teacher=example.rekenbrug.Leerkracht
    local expected=(
        bin/rekenbrug
        share/applications/$id.desktop
        share/applications/$teacher.desktop
        share/metainfo/$id.metainfo.xml
        share/icons/hicolor/scalable/apps/rekenbrug.svg
        share/man/nl/man1/$man
        share/doc/rekenbrug/handleiding.md
    )
    local size
    for size in 16 32 48 64 128 256; do
        expected+=(share/icons/hicolor/${size}x${size}/apps/rekenbrug.png)
    done
    local f
    for f in "${expected[@]}"; do
        [ -f "$prefix/$f" ] || { echo "missing: $f" >&2; return 1; }
    done
    [ -x "$prefix/bin/rekenbrug" ] || { echo "bin/rekenbrug is not executable" >&2; return 1; }
    for size in 16 32 48 64 128 256; do
        local got
        got=$(png_size "$prefix/share/icons/hicolor/${size}x${size}/apps/rekenbrug.png")
        [ "$got" = "${size}x${size}" ] || { echo "icon ${size}x${size} is $got" >&2; return 1; }
    done
    # Every picture that the guide shows lies beside it.
    local picture pictures=0
    for picture in $(grep -o '](handleiding/[^)]*\.png)' "$prefix/share/doc/rekenbrug/handleiding.md" | tr -d '()]'); do
        [ -f "$prefix/share/doc/rekenbrug/$picture" ] || { echo "missing: the guide's $picture" >&2; return 1; }
        pictures=$((pictures + 1))
    done
    [ "$pictures" -gt 0 ] || { echo "the installed guide shows no pictures" >&2; return 1; }
    local entry=$prefix/share/applications/$id.desktop
    desktop-file-validate "$entry"
    grep -qx 'Icon=rekenbrug' "$entry"
    grep -qx 'Exec=rekenbrug' "$entry"
    grep -qx 'Categories=Education;Math;' "$entry"
    # The second entry opens the teacher's window.
    desktop-file-validate "$prefix/share/applications/$teacher.desktop"
    grep -qx 'Name=Rekenbrug voor de leerkracht' "$prefix/share/applications/$teacher.desktop"
    grep -qx 'Exec=rekenbrug --leerkracht' "$prefix/share/applications/$teacher.desktop"
    appstreamcli validate-tree --no-net "$prefix"
    # The manual page is Dutch, where Debian keeps the pages in Dutch, and
    # the default page, the program having no other.
    [ "$(readlink "$prefix/share/man/man1/$man")" = "../nl/man1/$man" ] ||
        { echo "share/man/man1/$man does not lead to the Dutch page" >&2; return 1; }
    local page
    page=$(zcat -f "$prefix/share/man/man1/$man")
    grep -q '^\.SH NAAM' <<<"$page"
    # Free software under the GPL, version 3 or later, said alike everywhere.
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$prefix/share/metainfo/$id.metainfo.xml"
    grep -q 'GNU General Public License' <<<"$page"
}
