#!/usr/bin/env bash
# The guide's pictures are those of the current program: makes them afresh
# into a scratch folder, as scripts/guide-pictures.sh does, and compares
# each with its reference, which is the guide's own picture
# (docs/handleiding/) or, where the Qt of this machine draws it visibly
# otherwise, the one kept for that Qt (tests/guide/pictures/qtX.Y/). Only
# differences that a person would see count (docs/pictures/references.sh).
# When the window changed, run scripts/guide-pictures.sh, look at the
# pictures and commit them.
#
# usage: pictures_current.sh PATH/TO/guide_pictures DOCS_DIR SCRATCH_DIR
set -uo pipefail
driver=$1 docs=$2 scratch=$3
. "$docs/pictures/references.sh"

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

series=$(made_with | qt_series)
references=$docs/handleiding
if [ "$series" != "$(qt_series <"$docs/handleiding/made-with.txt")" ]; then
    references=$(dirname "$0")/pictures/qt$series
    if [ ! -f "$references/made-with.txt" ]; then
        echo "FAIL: no pictures of the guide were made with Qt $series; make them with scripts/guide-pictures.sh"
        exit 1
    fi
fi

stale=()
for name in $made; do
    reference=$docs/handleiding/$name
    [ -f "$references/$name" ] && reference=$references/$name
    differing=$(visibly_differing "$reference" "$scratch/$name")
    [ "$differing" -le "$noise" ] 2>/dev/null || stale+=("$name ($differing pixels differ from $reference)")
done
if [ ${#stale[@]} -gt 0 ]; then
    echo "FAIL: the program now shows otherwise than these pictures of the guide:"
    printf '  %s\n' "${stale[@]}"
    echo "The references were made with:"
    sed 's/^/  /' "$references/made-with.txt"
    echo "This machine has:"
    made_with | sed 's/^/  /'
    echo "Make them again with scripts/guide-pictures.sh, look at them and commit them."
    exit 1
fi
echo "PASS: all $(echo "$made" | wc -w) pictures of the guide are those of the current program on Qt $series" \
     "(references: $references)"
