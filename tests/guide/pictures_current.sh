#!/usr/bin/env bash
# The guide's pictures are those of the current program: makes them afresh
# into a scratch folder, as scripts/guide-pictures.sh does, and compares
# them pixel by pixel with docs/handleiding/*.png. When the window changed,
# run scripts/guide-pictures.sh, look at the pictures and commit them.
#
# usage: pictures_current.sh PATH/TO/guide_pictures DOCS_DIR SCRATCH_DIR
set -uo pipefail
driver=$1 docs=$2 scratch=$3

if ! command -v compare >/dev/null; then
    echo "SKIP: compare (imagemagick) is not installed"
    exit 77
fi

rm -rf "$scratch"
"$docs/pictures/make-pictures.sh" "$driver" "$scratch"
status=$?
[ "$status" -eq 0 ] || exit "$status"

committed=$(cd "$docs/handleiding" && ls *.png)
made=$(cd "$scratch" && ls *.png)
if [ "$committed" != "$made" ]; then
    echo "FAIL: the pictures made are not the pictures in docs/handleiding/"
    diff <(echo "$committed") <(echo "$made")
    exit 1
fi

stale=()
for name in $made; do
    differing=$(compare -metric AE "$docs/handleiding/$name" "$scratch/$name" null: 2>&1)
    [ "$differing" = 0 ] || stale+=("$name ($differing pixels differ)")
done
if [ ${#stale[@]} -gt 0 ]; then
    echo "FAIL: the program now shows otherwise than these pictures of the guide:"
    printf '  %s\n' "${stale[@]}"
    echo "Make them again with scripts/guide-pictures.sh, look at them and commit them."
    exit 1
fi
echo "PASS: all $(echo "$made" | wc -w) pictures of the guide are those of the current program"
