#!/usr/bin/env bash
# Builds Rekenbrug's Debian source package and its binary packages from
# this tree, as Debian builds them, in OUT_DIR: the upstream tarball made
# from the project's files (debian/ aside), unpacked beside it with debian/
# added, and dpkg-buildpackage run there, so that the tree itself gets no
# build files. The rest of the arguments go to dpkg-buildpackage. What the
# build needs and is missing is installed first (with sudo when not root).
#
# usage: scripts/debian-package.sh OUT_DIR [DPKG_BUILDPACKAGE_OPTION]...
#   DEB_BUILD_OPTIONS=nocheck scripts/debian-package.sh build-deb -Pnocheck
#
# The tarball holds the files that git knows here, as they are in the
# working tree (so that a change not yet committed is built too), with the
# changelog's date as every file's time: the same tree gives the same
# tarball.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 OUT_DIR [DPKG_BUILDPACKAGE_OPTION]..." >&2; exit 2; }
mkdir -p "$1"
out=$(cd "$1" && pwd)
shift
cd "$(dirname "$0")/.."
tree=$PWD
. scripts/packages.sh
ensure_build_depends
git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    { echo "$0: $tree is not a git checkout; in an unpacked release, run dpkg-buildpackage there" >&2; exit 2; }

name=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -S Timestamp)}
export SOURCE_DATE_EPOCH

source_dir=$out/$name-$upstream
orig=$out/${name}_$upstream.orig.tar.xz
rm -rf "$source_dir" "$out/${name}_$upstream"* "$out/${name}-dbgsym_$upstream"*

# The files that git knows under the folders given, as they are now.
known_files() {
    git ls-files -z --cached --others --exclude-standard -- "$@" |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done
}

known_files . ':!:debian' |
    tar --create --null --no-recursion --sort=name --format=gnu --files-from=- \
        --transform="s,^,$name-$upstream/," --mtime="@$SOURCE_DATE_EPOCH" \
        --owner=0 --group=0 --numeric-owner --mode=u+rw,go=rX |
    xz -6 --threads=1 >"$orig"

tar -C "$out" -xf "$orig"
known_files debian | tar --create --null --no-recursion --files-from=- | tar -C "$source_dir" -xf -
cd "$source_dir"
dpkg-buildpackage -us -uc -Jauto "$@"
