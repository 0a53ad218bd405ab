// The pictures, the icons and the OK glyph: each drawing as the window
// describes it, and each drawn in its box the way its kind asks.
#include "support/WindowTest.h"

#include "ArtworkRendering.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QImage Render(const QString& file, QSize size)
{
    QSvgRenderer renderer(file);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

bool Holds(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

constexpr QRgb kPanel = qRgb(212, 208, 199);

}  // namespace

class ArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void iconsAreRoundWithTheirSurroundingsClear_data();
    void iconsAreRoundWithTheirSurroundingsClear();
    void okGlyph();
    void iconPicturesLetTheirParentShowThrough_data();
    void iconPicturesLetTheirParentShowThrough();
    void picturesFillTheirBox();
    void drawingsAreRenderedForTheirBoxes_data();
    void drawingsAreRenderedForTheirBoxes();
    void windowIconHasItsThreeSizes();
};

void ArtworkTest::pictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRgb>("background");  // at the corners
    QTest::addColumn<QRgb>("drawing");     // a colour of the drawing itself
    QTest::newRow("STOP sign") << u":/assets/stop.svg"_qs << QSize(707, 398) << qRgb(255, 255, 255)
                               << qRgb(255, 0, 0);
    QTest::newRow("loop") << u":/assets/loop.svg"_qs << QSize(256, 256) << kPanel << qRgb(153, 204, 102);
    QTest::newRow("term swapper") << u":/assets/swapper.svg"_qs << QSize(256, 256) << kPanel << qRgb(0, 0, 255);
    QTest::newRow("split sign") << u":/assets/split.svg"_qs << QSize(256, 256) << kPanel << qRgb(0, 0, 0);
}

void ArtworkTest::pictures()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QRgb, background);
    QFETCH(QRgb, drawing);
    QCOMPARE(QSvgRenderer(file).defaultSize(), size);
    const QImage image = Render(file, size);
    QVERIFY(!image.isNull());
    const int r = image.width() - 1, b = image.height() - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
        QCOMPARE(image.pixel(corner), background);
    QVERIFY(Holds(image, drawing));
}

void ArtworkTest::iconsAreRoundWithTheirSurroundingsClear_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    for (int size : {48, 32, 16}) {
        QTest::addRow("portrait %d", size) << u":/assets/portrait.svg"_qs << size;
        QTest::addRow("program %d", size) << u":/assets/rekenbrug.svg"_qs << size;
    }
}

void ArtworkTest::iconsAreRoundWithTheirSurroundingsClear()
{
    QFETCH(QString, file);
    QFETCH(int, size);
    const QImage image = Render(file, QSize(size, size));
    QVERIFY(!image.isNull());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

// A check mark in two greens with a navy shadow, on a clear background.
void ArtworkTest::okGlyph()
{
    const QString file = u":/assets/okglyph.svg"_qs;
    QCOMPARE(QSvgRenderer(file).defaultSize(), QSize(18, 18));
    const QImage image = Render(file, QSize(180, 180));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(0, 179)), 0);
    for (QRgb colour : {qRgb(0, 128, 0), qRgb(0, 255, 0), qRgb(0, 0, 128)})
        QVERIFY(Holds(image, colour));

    WindowFixture f;
    for (TBitBtn* button : {f->VolgendeOefening, f->OKKnop}) {
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->iconSize(), QSize(18, 18));
    }
}

void ArtworkTest::iconPicturesLetTheirParentShowThrough_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QRgb>("parent");
    QTest::newRow("Image1 on the settings bar") << u"Image1"_qs << qRgb(0, 128, 128);
    QTest::newRow("Image2 on the info panel") << u"Image2"_qs << qRgb(0, 0, 255);
}

// An icon is drawn at its standard size in the top-left corner; around it,
// and in its clear corners, the parent's colour shows.
void ArtworkTest::iconPicturesLetTheirParentShowThrough()
{
    QFETCH(QString, picture);
    QFETCH(QRgb, parent);
    WindowFixture f;
    f->Info->Show();
    QWidget* image = f->FindControl(picture)->Widget();
    const QImage shot = image->grab().toImage().scaled(image->size());
    QCOMPARE(shot.pixel(0, 0), parent);
    QCOMPARE(shot.pixel(image->width() - 1, image->height() - 1), parent);
    QCOMPARE(shot.pixel(image->width() - 1, 16), parent);  // right of the icon
    QCOMPARE(shot.pixel(16, image->height() - 1), parent); // below it
    QVERIFY(shot.pixel(16, 16) != parent);
}

// A picture stretches to its box, proportions or not: the background of the
// drawing reaches every edge.
void ArtworkTest::picturesFillTheirBox()
{
    WindowFixture f;
    for (TImage* picture : {f->Image3, f->Image4, f->Image5, f->Image6}) {
        picture->Show();
        const QImage shot = picture->grab().toImage().scaled(picture->size());
        const int r = shot.width() - 1, b = shot.height() - 1;
        const QRgb corner = picture == f->Image3 ? qRgb(255, 255, 255) : kPanel;
        for (QPoint p : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
            QCOMPARE(shot.pixel(p), corner);
    }
}

void ArtworkTest::drawingsAreRenderedForTheirBoxes_data()
{
    QTest::addColumn<QByteArray>("drawing");
    QTest::addColumn<QSize>("box");
    for (auto rows : {design::ExercisePanel, design::SettingsBar, design::InfoPanel}) {
        for (const ControlRow& row : rows) {
            if (!row.picture)
                continue;
            // Icons keep their standard size, and the buttons' glyph its own.
            const bool glyph = QByteArray(row.picture) == design::kOkGlyph;
            const QSize box = glyph ? QSize(18, 18) : row.options & coIcon ? QSize(32, 32) : QSize(row.width, row.height);
            QTest::addRow("%s", row.name) << QByteArray(row.picture) << box;
        }
    }
    for (int size : {16, 32, 48})
        QTest::addRow("window icon %d", size) << QByteArray(design::Form1.icon) << QSize(size, size);
}

// The build renders each drawing of the window for its box, at the plain
// density and at twice it, and what the program holds is the drawing as it
// is now, pixel for pixel.
void ArtworkTest::drawingsAreRenderedForTheirBoxes()
{
    QFETCH(QByteArray, drawing);
    QFETCH(QSize, box);
    for (int ratio : {1, 2}) {
        const QImage built = Drawing(drawing.constData(), box, ratio).toImage();
        QCOMPARE(built.size(), box * ratio);
        QCOMPARE(built.devicePixelRatio(), ratio);
        QSvgRenderer renderer(DrawingSource(drawing.constData()));
        const QImage fresh = RenderDrawing(renderer, box, ratio);
        QVERIFY2(built.convertToFormat(fresh.format()) == fresh, qPrintable(QString::number(ratio)));
    }
}

void ArtworkTest::windowIconHasItsThreeSizes()
{
    WindowFixture f;
    const QList<QSize> sizes = f->windowIcon().availableSizes();
    for (int size : {16, 32, 48})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
}

QTEST_MAIN(ArtworkTest)
#include "tst_artwork.moc"
