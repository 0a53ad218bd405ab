// Qt's own texts in Dutch: the menu that a right click opens in an answer
// field, the help pane or the memo, which a screen reader reads too.
#include "support/WindowTest.h"

#include "program/QtDutch.h"

#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>

class QtDutchTest : public QObject
{
    Q_OBJECT

private slots:
    // In this order: Qt's translations, once loaded, stay.
    void withoutTheTranslationsNothingChanges();
    void editMenusAreDutch_data();
    void editMenusAreDutch();
};

namespace {

// What the menu of an edit box says, without its separators.
QStringList MenuOf(QWidget* w)
{
    std::unique_ptr<QMenu> menu;
    if (auto* line = qobject_cast<QLineEdit*>(w))
        menu.reset(line->createStandardContextMenu());
    else if (auto* rich = qobject_cast<QTextEdit*>(w))
        menu.reset(rich->createStandardContextMenu());
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        menu.reset(plain->createStandardContextMenu());
    QStringList texts;
    if (menu)
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().remove(u'&').section(u'\t', 0, 0);
    return texts;
}

const QStringList kEnglish{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All", "Copy Link Location"};

}  // namespace

void QtDutchTest::withoutTheTranslationsNothingChanges()
{
    QTemporaryDir empty;
    QVERIFY(!InstallQtDutch(empty.path()));
    WindowFixture f;
    const QStringList menu = MenuOf(f.widget("Som"));
    QVERIFY(menu.contains(QStringLiteral("Paste")));
}

void QtDutchTest::editMenusAreDutch_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("answer field") << "Som";
    QTest::newRow("limit box") << "Max";
    QTest::newRow("help pane") << "Help";
    QTest::newRow("info text") << "Memo1";
}

void QtDutchTest::editMenusAreDutch()
{
    QFETCH(QString, control);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_nl.qm")))
        QSKIP("Qt's Dutch translations (qt6-translations-l10n) are not installed; ./test installs them");
    static const bool installed = InstallQtDutch();
    QVERIFY(installed);

    WindowFixture f;
    const QStringList menu = MenuOf(f.widget(control));
    QVERIFY(!menu.isEmpty());
    for (const QString& text : menu)
        QVERIFY2(!kEnglish.contains(text), qPrintable(control + " still says " + text));
    QVERIFY2(menu.contains(QStringLiteral("Kopiëren")), qPrintable(menu.join(u'|')));
}

QTEST_MAIN(QtDutchTest)
#include "tst_qtdutch.moc"
