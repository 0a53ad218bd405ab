#!/usr/bin/env bash
# Builds the Debian source package and the package from it, as Debian
# builds them (scripts/debian-package.sh), without running the tests again
# (./test ran them before); checks the package's dependencies and contents,
# unpacks it into a scratch root and checks the tree there, and lets lintian
# judge the upload (judge-lintian.sh). That every package it is built with
# is named in ./test's lists, and so installed on a fresh machine, is
# checked too. Given the .changes of a package built already, checks that
# one instead of building.
# Usage: check-package.sh SCRATCH_DIR [CHANGES]
set -euo pipefail
scratch=$1 changes=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
project=$(cd "$here/../.." && pwd)
. "$here/check-tree.sh"
rm -rf "$scratch"
mkdir -p "$scratch"

if [ -z "$changes" ]; then
    # Every build dependency, those of the tests too, is installed: ./test
    # installs scripts/packages.sh's lists, so a dependency missing there is
    # missing on a fresh machine.
    (cd "$project" && dpkg-checkbuilddeps)

    # Compiled with ccache where there is one, as the other builds here are:
    # the package's build is the same, and the second one is quicker.
    command -v ccache >/dev/null && export CMAKE_CXX_COMPILER_LAUNCHER=ccache
    DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
        "$project/scripts/debian-package.sh" "$scratch/out" -Pnocheck >"$scratch/build.log" 2>&1 ||
        { tail -50 "$scratch/build.log"; echo "the package did not build (all of it: $scratch/build.log)" >&2; exit 1; }
    changes=$(ls "$scratch"/out/rekenbrug_*_*.changes)
fi
deb=$(ls "$(dirname "$changes")"/rekenbrug_*_*.deb)

[ "$(dpkg-deb -f "$deb" Package)" = rekenbrug ]
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# A library renamed by Debian's move to a 64-bit time_t keeps its name with
# "t64" after it (libqt6core6 is libqt6core6t64 since Debian 13): either
# name will do.
for dep in libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 qt6-qpa-plugins fonts-liberation2 qt6-translations-l10n; do
    named=", $dep(t64)?[ ,]"
    [[ ", $depends," =~ $named ]] || { echo "the package does not depend on $dep" >&2; exit 1; }
done
# The drawings are rendered by the build: the program does not need Qt Svg.
[[ ", $depends," != *", libqt6svg6"* ]] || { echo "the package depends on libqt6svg6" >&2; exit 1; }

# Nothing outside /usr, and no build or test leftovers.
if dpkg-deb -c "$deb" | awk '{print $6}' | grep -Ev '^\./(usr/.*)?$'; then
    echo "files outside /usr" >&2; exit 1
fi
if dpkg-deb -c "$deb" | awk '{print $6}' | grep -E '(tst_|\.a$|\.o$|CMake)'; then
    echo "build leftovers in the package" >&2; exit 1
fi

dpkg-deb -x "$deb" "$scratch/root"
check_tree "$scratch/root/usr" .gz
# The package's own documents: its copyright, free software under the
# GPL, version 3 or later, and its changelog.
doc=$scratch/root/usr/share/doc/rekenbrug
grep -qx 'License: GPL-3+' "$doc/copyright" || { echo "the copyright does not say GPL-3+" >&2; exit 1; }
[[ "$(zcat "$doc/changelog.Debian.gz")" == "rekenbrug ($(dpkg-deb -f "$deb" Version))"* ]] ||
    { echo "the package's changelog is not debian/changelog" >&2; exit 1; }
# Every library the program needs is found on this machine.
if ldd "$scratch/root/usr/bin/rekenbrug" | grep 'not found'; then exit 1; fi

"$here/judge-lintian.sh" "$changes" "$scratch/lintian.txt"
echo "package $(basename "$deb") built from its source package, complete and clean"
