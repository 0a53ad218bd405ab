#!/usr/bin/env bash
# Checks before a release what ./test does not, on a clean Debian (a fresh
# machine, virtual machine or chroot of Debian 12 or 13, as root), in a
# clone of the project:
#
#  1. the package is built from its source package without its tests
#     (nocheck), as ./test builds it;
#  2. its dependencies and contents are checked, and lintian judges the
#     upload, as ./test does (tests/package/check-package.sh);
#  3. the package is installed and its autopkgtest (debian/tests) runs
#     against it, with autopkgtest's "null" testbed: the machine itself,
#     which is what a chroot allows (no virtual machine inside it);
#  4. it is built a second time as a Debian build daemon builds it, with
#     every Build-Depends installed and the tests run by dh_auto_test, in
#     another folder, later, under another umask and time zone, with the
#     same SOURCE_DATE_EPOCH (the changelog's date): every .deb of the two
#     builds must be the same, byte for byte, so the build is reproducible
#     and the tests leave nothing in the package. The longest step comes
#     last.
#
# Each step runs whatever the one before found, and the end says which
# failed.
#
# usage: scripts/release-check.sh [OUT_DIR]   (default /tmp/release-check)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/release-check}
[ "$(id -u)" -eq 0 ] || { echo "$0: run as root on a machine meant for it: it installs packages" >&2; exit 2; }
. /etc/os-release

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends git dpkg-dev lintian autopkgtest >/dev/null
echo "== Debian $VERSION_ID ($VERSION_CODENAME), $(git log -1 --format='%h %s' 2>/dev/null || echo 'not a git checkout')"
rm -rf "$out"
mkdir -p "$out"

seconds() { date +%s; }
failed=()
first=$out/first second=$out/second/in/another/folder
start=$(seconds)
echo "== 1. Built without its tests (nocheck)"
DEB_BUILD_OPTIONS=nocheck scripts/debian-package.sh "$first" -Pnocheck >"$out/first.log" 2>&1 ||
    { tail -80 "$out/first.log"; echo "FAIL: the build without its tests (all of it: $out/first.log)"; exit 1; }
echo "   $(($(seconds) - start)) s"

echo "== 2. Its contents, and lintian"
tests/package/check-package.sh "$out/checked" "$(ls "$first"/rekenbrug_*.changes)" || failed+=(contents-or-lintian)

echo "== 3. The autopkgtest of the installed package"
start=$(seconds)
status=0
autopkgtest --output-dir "$out/autopkgtest" "$first"/rekenbrug_*.dsc "$first"/rekenbrug_*.deb -- null \
    >"$out/autopkgtest.log" 2>&1 || status=$?
grep -E '^(==|PASS|FAIL)' "$out/autopkgtest/school-stdout" 2>/dev/null || true
tail -3 "$out/autopkgtest.log"
echo "   $(($(seconds) - start)) s"
[ "$status" -eq 0 ] || { echo "FAIL: autopkgtest ended with status $status (all of it: $out/autopkgtest.log)"; failed+=(autopkgtest); }

start=$(seconds)
echo "== 4. Built again with its tests, elsewhere, later, under another umask and time zone: the same packages"
(umask 002 && TZ=NZST-13 scripts/debian-package.sh "$second") >"$out/second.log" 2>&1 ||
    { tail -80 "$out/second.log"; echo "FAIL: the build with its tests (all of it: $out/second.log)"; failed+=(tests); }
grep -E '^[0-9]+% tests passed|^The following tests' "$out/second.log" || true
grep -E 'Test +#[0-9]+: .*(Skipped|\*\*\*)' "$out/second.log" || true
echo "   $(($(seconds) - start)) s"
same=true
for deb in "$first"/*.deb; do
    name=$(basename "$deb") other=$second/$(basename "$deb")
    if [ ! -f "$other" ]; then
        same=false
        echo "   MISSING from the second build: $name"
    elif cmp -s "$deb" "$other"; then
        echo "   same: $name $(sha256sum <"$deb" | cut -c1-16)"
    else
        same=false
        echo "   DIFFERENT: $name"
        if apt-get install -y -qq --no-install-recommends diffoscope-minimal >/dev/null 2>&1; then
            diffoscope --text "$out/$name.diffoscope.txt" "$deb" "$other" >/dev/null 2>&1 || true
            head -60 "$out/$name.diffoscope.txt" 2>/dev/null || true
        fi
    fi
done
$same || { echo "FAIL: the two builds differ"; failed+=(reproducible); }

[ ${#failed[@]} -eq 0 ] || { echo "FAIL: ${failed[*]} (Debian $VERSION_ID)"; exit 1; }
echo "PASS: lintian clean; autopkgtest passed; built without and with its tests, byte for byte the same (Debian $VERSION_ID)"
