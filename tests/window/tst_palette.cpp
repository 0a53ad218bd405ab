// The window keeps its colours whatever the desktop's palette: on a plain
// desktop they are those Qt gives every program, and a palette of the
// desktop's own, a dark one say, changes none of its pixels.
#include "support/WindowTest.h"

class PaletteTest : public QObject
{
    Q_OBJECT

private slots:
    void plainDesktopChangesNothing();
    void desktopPaletteDoesNotShowThrough();
};

// Where the desktop has no colour scheme, the window's fixed palette is
// the one the application has: fixing it changes nothing there, in every
// role that the Qt it is built with knows (the accent came with Qt 6.6).
void PaletteTest::plainDesktopChangesNothing()
{
    QApplication::setStyle(QStringLiteral("Windows"));
    const QPalette desktop = QApplication::palette();
    const QPalette fixed = PlainDesktopPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            QVERIFY2(fixed.brush(g, r) == desktop.brush(g, r),
                     qPrintable(QStringLiteral("group %1, role %2").arg(group).arg(role)));
        }
    }
}

void PaletteTest::desktopPaletteDoesNotShowThrough()
{
    WindowFixture f;
    f.type("1");
    f.press(f->Label3);  // a field coloured by the check, one still white
    const QImage before = f->grab().toImage();

    // Every role of every group another colour, as a dark desktop would have.
    QPalette dark;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            dark.setColor(QPalette::ColorGroup(group), QPalette::ColorRole(role), QColor(40 + role, 30, 50 + group));
    const QPalette plain = QApplication::palette();
    QApplication::setPalette(dark);
    const QImage after = f->grab().toImage();
    QApplication::setPalette(plain);
    f.release(f->Label3);
    QVERIFY(before == after);
}

QTEST_MAIN(PaletteTest)
#include "tst_palette.moc"
