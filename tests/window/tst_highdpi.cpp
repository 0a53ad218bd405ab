// The window on a screen of twice the usual pixel density (run with
// QT_SCALE_FACTOR=2): drawn at twice the size, pictures drawn for the finer
// grid rather than blown up, and every text still whole in its box.
#include "support/WindowTest.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>

class HighDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowIsDrawnAtTwiceTheSize();
    void picturesAreDrawnForTheFinerGrid_data();
    void picturesAreDrawnForTheFinerGrid();
    void textsFitTheirBoxes();
};

namespace {

// The mean difference of the colour channels of two images of one size.
double Difference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

// A picture drawn straight at the given pixel size on the panel's colour.
QImage Rendered(const QString& picture, QSize size, QColor background)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer renderer(picture);
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

}  // namespace

void HighDpiTest::initTestCase()
{
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
}

void HighDpiTest::windowIsDrawnAtTwiceTheSize()
{
    WindowFixture f;
    QCOMPARE(f->size(), QSize(800, 646));
    QCOMPARE(f->devicePixelRatio(), 2.0);
    const QPixmap grab = f->grab();
    QCOMPARE(grab.size(), QSize(1600, 1292));
    QCOMPARE(grab.devicePixelRatio(), 2.0);
    // The exercise panel ends where it should at the finer grid too.
    const QImage image = grab.toImage();
    const QWidget* panel = f->Panel1;
    const QPoint inside = panel->geometry().center() * 2;
    QCOMPARE(image.pixelColor(inside), panel->palette().color(QPalette::Window));
}

void HighDpiTest::picturesAreDrawnForTheFinerGrid_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("stop") << "Image3";
    QTest::newRow("split sign") << "Image6";
}

void HighDpiTest::picturesAreDrawnForTheFinerGrid()
{
    // A picture drawn for the fine grid matches a direct rendering at twice
    // the size much better than the same picture drawn at the plain size
    // and blown up, which is what a blurred or blocky picture would be.
    QFETCH(QString, control);
    WindowFixture f;
    auto* image = f.find<TImage>(control);
    QVERIFY(image->isVisible());
    const QImage grab = image->grab().toImage();
    const QSize fine = image->size() * 2;
    QCOMPARE(grab.size(), fine);
    const QColor background = image->parentWidget()->palette().color(QPalette::Window);
    const QString drawing = DrawingSource(DrawingOf(control));
    const QImage sharp = Rendered(drawing, fine, background);
    const QImage blownUp = Rendered(drawing, image->size(), background)
                               .scaled(fine, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double own = Difference(grab, sharp);
    const double coarse = Difference(blownUp, sharp);
    QVERIFY2(own < coarse / 2, qPrintable(QStringLiteral("own %1, blown up %2").arg(own).arg(coarse)));
}

void HighDpiTest::textsFitTheirBoxes()
{
    // No caption is cut off: each shown label, check box and radio button
    // is as wide as its text needs at this density, and the ink of its
    // letters is no taller than its box (some labels are designed lower than
    // a full line of their font, which the letters themselves still fit).
    WindowFixture f;
    int checked = 0;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<QLabel*>(w);
        const auto* button = qobject_cast<QAbstractButton*>(w);
        const QString text = label ? label->text() : button ? button->text() : QString();
        if (!w->isVisible() || text.trimmed().isEmpty() || qobject_cast<const QPushButton*>(w))
            continue;
        ++checked;
        const QSize need(w->sizeHint().width(), QFontMetrics(w->font()).tightBoundingRect(text).height());
        QVERIFY2(need.width() <= w->width() + 1 && need.height() <= w->height(),
                 qPrintable(QStringLiteral("%1 needs %2x%3 and has %4x%5")
                                .arg(w->objectName())
                                .arg(need.width()).arg(need.height())
                                .arg(w->width()).arg(w->height())));
    }
    QVERIFY(checked > 20);
}

QTEST_MAIN(HighDpiTest)
#include "tst_highdpi.moc"
