#!/usr/bin/env bash
# Builds the Debian package with CPack, checks its dependencies and its
# contents, unpacks it into a scratch root and checks the tree there, and
# lets lintian judge it: any error or warning fails.
# Usage: check-package.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1 scratch=$2
. "$(dirname "$0")/check-tree.sh"
rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >/dev/null
deb=$(ls "$scratch"/out/rekenbrug_*_*.deb)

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
check_tree "$scratch/root/usr"
# Every library the program needs is found on this machine.
if ldd "$scratch/root/usr/bin/rekenbrug" | grep 'not found'; then exit 1; fi

lintian --tag-display-limit 0 "$deb" 2>&1 | tee "$scratch/lintian.txt"
if grep -E '^[EW]: ' "$scratch/lintian.txt"; then
    echo "lintian found errors or warnings" >&2; exit 1
fi
echo "package $(basename "$deb") complete and clean"
