#!/usr/bin/env bash
# Installs the build tree into a scratch directory with cmake --install and
# checks what landed there.
# Usage: check-install.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1 scratch=$2
. "$(dirname "$0")/check-tree.sh"
rm -rf "$scratch"
DESTDIR="$scratch" cmake --install "$build" --prefix /usr >/dev/null
check_tree "$scratch/usr"
echo "installed tree complete and valid"
