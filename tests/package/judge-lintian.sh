#!/usr/bin/env bash
# Lets lintian judge an upload (a .changes: the source package, the package
# and its debug symbols), with every tag, the pedantic and informational
# ones too, and what the overrides set aside shown as "O:" with their
# reasons as "N:". Fails on any tag that no override sets aside (E, W, I,
# P or X: error, warning, informational, pedantic, experimental); on Debian 12, whose lintian is older
# than the package's overrides, on errors and warnings alone (its
# informational tags include the overrides that only a later lintian
# uses).
# usage: judge-lintian.sh CHANGES REPORT_FILE
set -uo pipefail
changes=$1 report=$2
# lintian's remark that it runs as root, as a build machine's checks do, is
# no word on the package.
lintian -I -E --pedantic --show-overrides --tag-display-limit 0 "$changes" 2>&1 |
    grep -vx 'running with root privileges is not recommended!' >"$report"
cat "$report"
. /etc/os-release
faults='^[EWIPX]: '
[ "${VERSION_ID:-}" = 12 ] && faults='^[EW]: '
if grep -qE "$faults" "$report"; then
    echo "lintian has something to say that no override sets aside" >&2
    exit 1
fi
