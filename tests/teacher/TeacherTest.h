// The teacher's window as its tests drive it: made as the program makes it,
// with the program's own reading of a series file, today's date and the
// standard dialogs and message boxes answered by the test, its remembered
// choices in a folder of the test's own; its widgets found by their names
// and worked with the mouse and the keys.
#pragma once

#include "program/CommandLine.h"
#include "teacher/TeacherWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPrinter>
#include <QRadioButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

class LeerkrachtFixture
{
public:
    LeerkrachtFixture()
    {
        // The remembered choices of a test start empty.
        QSettings(QStringLiteral("rekenbrug"), QStringLiteral("leerkracht")).clear();
        Leerkrachtomgeving omgeving;
        omgeving.programma = QStringLiteral(REKENBRUG_PROGRAM);
        omgeving.vandaag = [] { return QDate(2026, 12, 17); };
        omgeving.dialogen.kiesBestand = [this](QWidget*, const Bestandsvraag& vraag) {
            gevraagd << vraag;
            return antwoord;
        };
        omgeving.dialogen.kiesPrinter = [this](QWidget*, QPrinter& printer) { return printer_ ? printer_(printer) : false; };
        omgeving.dialogen.toon = [this](QWidget*, const Bericht& bericht) {
            berichten << bericht.tekst;
            return bericht.soort != Bericht::Soort::Vraag || ja;
        };
        venster_ = std::make_unique<LeerkrachtVenster>(omgeving);
        venster_->show();
        if (!QTest::qWaitForWindowExposed(venster_.get()))
            qFatal("the teacher's window was not shown");
    }

    // What the next file dialog answers, and what they were asked.
    QString antwoord;
    QList<Bestandsvraag> gevraagd;
    // What the message boxes said, and the answer to a question.
    QStringList berichten;
    bool ja = true;
    void BijAfdrukken(std::function<bool(QPrinter&)> printer) { printer_ = std::move(printer); }

    LeerkrachtVenster& venster() const { return *venster_; }

    template <class T = QWidget>
    T* vind(const QString& naam) const
    {
        T* w = venster_->findChild<T*>(naam);
        if (!w)
            qFatal("no widget %s", qPrintable(naam));
        return w;
    }

    // Opens a page as the teacher does, by its tab.
    void open(int pagina) const
    {
        auto* tabs = vind<QTabWidget>(QStringLiteral("paginas"));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(pagina).center());
    }

    void klik(const QString& naam) const
    {
        auto* knop = vind<QAbstractButton>(naam);
        QVERIFY2(knop->isEnabled(), qPrintable(naam));
        QTest::mouseClick(knop, Qt::LeftButton, {}, knop->rect().center());
    }

    void typ(const QString& naam, const QString& tekst) const
    {
        auto* veld = vind<QLineEdit>(naam);
        veld->setFocus();
        veld->selectAll();
        QTest::keyClicks(veld, tekst);
        QTest::keyClick(veld, Qt::Key_Tab);
    }

    // The settings chosen as a teacher chooses them, in the editor that has
    // `editor` as its name.
    void zet(const QString& editor, const StartInstellingen& s, bool vergrendeld = false) const
    {
        auto* e = vind(editor);
        const auto kies = [e](const QString& naam) {
            auto* knop = e->findChild<QAbstractButton*>(naam);
            QTest::mouseClick(knop, Qt::LeftButton, {}, QPoint(8, knop->height() / 2));
        };
        const auto vink = [e](const QString& naam, bool aan) {
            auto* vak = e->findChild<QCheckBox*>(naam);
            if (vak && vak->isChecked() != aan)
                QTest::mouseClick(vak, Qt::LeftButton, {}, QPoint(8, vak->height() / 2));
        };
        const auto grens = [e](const QString& naam, int waarde) {
            auto* vak = e->findChild<QComboBox*>(naam);
            vak->setFocus();
            QTest::keyClick(vak, Qt::Key_Home);
            for (int i = 10; i < waarde; i += 10)
                QTest::keyClick(vak, Qt::Key_Down);
        };
        kies(s.bewerking == Bewerking::Aftrekken ? QStringLiteral("aftrekken")
             : s.bewerking == Bewerking::OptellenEnAftrekken ? QStringLiteral("beide")
                                                              : QStringLiteral("optellen"));
        grens(QStringLiteral("term1Grens"), s.term1Grens);
        grens(QStringLiteral("term2Grens"), s.term2Grens);
        vink(QStringLiteral("term1Tientallen"), s.term1Tientallen);
        vink(QStringLiteral("term2Tientallen"), s.term2Tientallen);
        if (e->findChild<QAbstractButton*>(QStringLiteral("model1")))
            kies(s.model == 2 ? QStringLiteral("model2") : QStringLiteral("model1"));
        vink(QStringLiteral("vergrendeld"), vergrendeld);
    }

private:
    std::unique_ptr<LeerkrachtVenster> venster_;
    std::function<bool(QPrinter&)> printer_;
};

// The settings of a command line, as the program reads them.
inline Opdracht UitOpties(const QString& opties)
{
    return LeesOpdrachtregel(QStringList{QStringLiteral("rekenbrug")} + opties.split(u' ', Qt::SkipEmptyParts));
}

// A folder for the remembered choices, so that no test reads or writes the
// account's own.
inline void EigenInstellingen(const QTemporaryDir& map)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, map.path());
}
