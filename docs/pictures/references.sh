# What the guide's pictures are compared against, and how. Sourced by
# scripts/guide-pictures.sh, which makes them, and by the test
# guide_pictures_current, which makes them afresh and compares.
#
# The guide's own pictures, docs/handleiding/*.png, are made with one Qt;
# docs/handleiding/made-with.txt says which, and with which typefaces (the
# child's window draws in Liberation, and so does the teacher's window, which
# follows the desktop: the pictures' desktop has Liberation alone,
# scripts/desktop.sh), poppler (the worksheets and the overview) and
# ImageMagick (the 256 colours). Another Qt
# may draw the same window legitimately otherwise (Qt 6.8 spaces the lines
# of the info text closer than Qt 6.4): the pictures that it draws visibly
# otherwise are kept for it in tests/guide/pictures/qtX.Y/, with their own
# made-with.txt.

# The packages whose versions the pixels depend on, one "name version" a
# line.
made_with() {
    local package
    for package in 'libqt6core6*' fonts-liberation2 poppler-utils imagemagick; do
        dpkg-query -W -f='${Package} ${Version}\n' "$package" 2>/dev/null | awk 'NF == 2'
    done
}

# The Qt series (6.4, 6.8) of a made-with list on standard input.
qt_series() {
    awk '$1 ~ /^libqt6core6/ { split($2, v, "[.+~-]"); print v[1] "." v[2]; exit }'
}

# The pixels of two pictures of the same size that a person would see
# differ: those whose colours lie more than 15 % apart. Smaller changes
# are those of antialiasing and of the reduction to 256 colours, which
# differ between versions of the libraries below the program. A changed
# digit or word, a cut-off text or a wrong colour changes dozens of pixels
# or more.
visibly_differing() {
    compare -metric AE -fuzz 15% "$1" "$2" null: 2>&1
}

# At most this many such pixels are taken for noise.
noise=10
