// The help pane under the pointer: the real pointer moves over each control
// of the window, and the pane shows that control's text, empties itself, or
// keeps what it showed before.
#include "support/FormFixture.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// The texts of the pane, by the handler that shows them; a '\r' starts a
// new line.
const QHash<QString, QString> kTexts = {
    {"Max", u"Het aantal tientallen dat door \"Term1\" mag gebruikt worden."_qs},
    {"Label13", u"Het aantal tientallen dat door \"Term2\" mag gebruikt worden."_qs},
    {"Term1AlleenTientallen",
     u"UITGEVINKT : \"Term1\" Gebruikt willekeurige getallen.\r"
     u"AANGEVINKT : \"Term1\" gebruikt enkel tientallen."_qs},
    {"Term2AlleenTientallen",
     u"UITGEVINKT : \"Term2\" Gebruikt willekeurige getallen.\r"
     u"AANGEVINKT : \"Term2\" gebruikt enkel tientallen."_qs},
    {"Reeksteller",
     u"Dit is het nummer van de oefening in een \"REEKS\" oefeningen.\r"
     u"Een \"REEKS\" oefeningen bestaat uit een serie \"GELIJKE\" oefeningen.\r"
     u"Er wordt steeds een nieuwe \"REEKS\" opgestart na een wijziging in de \"instellingen.\""_qs},
    {"Label38",
     u"\"Term1\" =          plaats van de eerste term van de optelling/aftrekking.\r"
     u"\"Term2\" =          plaats van de tweede term van de optelling/aftrekking.\r"
     u"\"Som of Verschil\" = plaats waar uw oplossing word ingevoerd."_qs},
    {"Som", u"Het eindresultaat van de bewerking (Som of Verschil)."_qs},
    {"Image6",
     u"Dit is de splitsing van \"Term2\" naar twee getallen.\r"
     u"De getallen zijn afhankelijk van het soort bewerking en de toegepaste logica.\r"
     u"Boven de vakjes staat aangeduid welk getal dient ingevuld te worden."_qs},
    {"Image5",
     u"Dit is de \"termenwisselaar\"\r"
     u"Indien u de termen van plaats wenst te verwisselen, dan klikt u op deze termenwisselaar.\r"
     u"Deze verschijnt enkel op momenten dat een termenwissel logisch gezien interessant is."_qs},
    {"Term2Invul1",
     u"Boven dit vakje wordt aangetoond wat de inhoud moet zijn. Dit is afhankelijk van het soort bewerking en de "
     u"toegepaste logica."_qs},
    {"Term2Kontrol1", u"Dit is de juiste oplossing."_qs},
    {"Label6", u"Dit is het totaal van de behaalde punten over de volledige huidige \"REEKS\"."_qs},
    {"Label8", u"Dit is het Maximum te behalen punten over de volledige huidige \"REEKS\"."_qs},
    {"Label3",
     u"Zolang de muisknop wordt ingeduwd op dit vraagteken zullen :\r"
     u"1) De velden die fout zijn ingevuld (of niet zijn ingevuld), rood kleuren.\r"
     u"2) De velden die goed zijn ingevuld, groen kleuren.\r"
     u"Verbetering is nog steeds mogelijk."_qs},
    {"Label10",
     u"Een muisklik op dit vraagteken/uitroepteken zal : \r"
     u"1) De velden die fout zijn ingevuld (of de velden die niet zijn ingevuld), rood kleuren.\r"
     u"2) De velden die goed zijn ingevuld, groen kleuren.\r"
     u"3) De juiste oplossingen onder de invulvelden tonen.\r"
     u"Verbetering is niet meer mogelijk.\r"
     u"Een \"OK-knop\" zal verschijnen om naar de volgende oefening te springen en het puntentotaal aan te "
     u"passen."_qs},
    {"VolgendeOefening",
     u"\rEen muisklik op deze knop zal de behaalde punten vastleggen en een volgende oefening creëren voor de "
     u"huidige \"REEKS\"."_qs},
    {"Image3", u"Programma beëindigen."_qs},
    {"Label15", u"De muisknop op dit vraagteken ingeduwd houden om de gewenste luswaarde te kunnen zien."_qs},
    {"Optellen",
     u"Deze keuze zorgt ervoor dat er enkel \"optel-oefeningen\" worden aangemaakt.\r"
     u"- Er zal géén nieuwe \"REEKS\" worden gestart omdat de basis-instellingen blijven bestaan."_qs},
    {"Aftrekken",
     u"Deze keuze zorgt ervoor dat er enkel \"Aftrek-oefeningen\" worden aangemaakt.\r"
     u"- Als de Termen van de opgave niet in overeenstemming zijn met de instellingen, ligt dit aan het feit dat "
     u"bij een aftrekking Term1 steeds groter moet zijn dan Term2.\r"
     u"- Er zal géén nieuwe \"REEKS\" worden gestart omdat de basis-instellingen blijven bestaan."_qs},
    {"OptellenEnAftrekken",
     u"Deze keuze zorgt ervoor dat er \"Optel-oefeningen\" én \"Aftrek-oefeningen\" worden aangemaakt.\r"
     u"- Als de Termen van de opgave niet in overeenstemming zijn met de instellingen, ligt dit aan het feit dat "
     u"bij een aftrekking Term1 steeds groter moet zijn dan Term2.\r"
     u"- Er zal géén nieuwe \"REEKS\" worden gestart omdat de basis-instellingen blijven bestaan."_qs},
};

// What the pane shows before the pointer arrives.
const QString kPrevious = u"vorige tekst"_qs;

// How the window is brought to show the control.
enum Setup {
    Start,       // the first exercise, in layout 1
    Layout2,     // a click on "Model 2": the worked row with the rest field
    Finished,    // layout 2, and the exercise finished with a click on "?!"
    InfoOpen,    // the info panel opened with a click on its picture
    ShownByHand, // a control that no click brings in sight under the pointer
    NoLoop,      // shown by hand, with the loop picture that lies above it hidden
};

enum class Pane { Text, Cleared, Unchanged };

const QPoint kCentre(-1, -1);

}  // namespace

class ContextHelpTest : public QObject
{
    Q_OBJECT

private slots:
    void pointerOver_data();
    void pointerOver();
    void fromLabel13OntoMax1KeepsItsText();
    void fromTheBarOntoALayoutChoiceStaysEmpty();
    void textsArePlainWithOneLinePerCarriageReturn();

private:
    static void Click(FormFixture& f, QWidget* w) { QTest::mouseClick(f.window(), Qt::LeftButton, {}, f.at(w)); }
    static void Prepare(FormFixture& f, Setup setup, QWidget* target);
};

void ContextHelpTest::Prepare(FormFixture& f, Setup setup, QWidget* target)
{
    switch (setup) {
    case Start:
        break;
    case Finished:
        Click(f, f->Model2);
        Click(f, f->Label10);
        break;
    case Layout2:
        Click(f, f->Model2);
        break;
    case InfoOpen:
        Click(f, f->Image1);
        break;
    case ShownByHand:
        target->show();
        break;
    case NoLoop:
        f->Image4->hide();
        target->show();
        break;
    }
}

void ContextHelpTest::pointerOver_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("setup");
    QTest::addColumn<QPoint>("local");  // where on the control; kCentre: its centre
    QTest::addColumn<QString>("under"); // the control that takes the pointer there
    QTest::addColumn<int>("pane");
    QTest::addColumn<QString>("text");

    auto text = [](const char* control, Setup setup, const char* handler) {
        QTest::addRow("%s", control) << QString::fromLatin1(control) << int(setup) << kCentre
                                     << QString::fromLatin1(control) << int(Pane::Text)
                                     << kTexts.value(QString::fromLatin1(handler));
    };
    auto clears = [](const char* control, Setup setup, QPoint local = kCentre) {
        QTest::addRow("%s", control) << QString::fromLatin1(control) << int(setup) << local
                                     << QString::fromLatin1(control) << int(Pane::Cleared) << QString();
    };
    auto keeps = [](const char* control, Setup setup, QPoint local = kCentre) {
        QTest::addRow("%s", control) << QString::fromLatin1(control) << int(setup) << local
                                     << QString::fromLatin1(control) << int(Pane::Unchanged) << kPrevious;
    };

    // The surfaces that empty the pane.
    clears("Form1", Start, QPoint(10, 300));
    clears("Help", Start);
    clears("Panel1", Start, QPoint(500, 200));
    clears("Panel2", Start, QPoint(10, 150));
    clears("GroupBox1", Start, QPoint(10, 30));
    clears("Info", InfoOpen, QPoint(500, 50));
    clears("lblTerm1", Start);
    clears("Label5", Start);
    clears("lblTerm2", Start);
    clears("Label2", Start);
    clears("Label7", Layout2);
    clears("Label9", Layout2);

    // The controls with a text of their own.
    text("Label1", Start, "Max");
    text("Max", Start, "Max");
    text("Label13", Start, "Label13");
    text("Term1AlleenTientallen", Start, "Term1AlleenTientallen");
    text("Term2AlleenTientallen", Start, "Term2AlleenTientallen");
    text("Optellen", Start, "Optellen");
    text("Aftrekken", Start, "Aftrekken");
    text("OptellenEnAftrekken", Start, "OptellenEnAftrekken");
    text("Label36", Start, "Reeksteller");
    text("Reeksteller", Start, "Reeksteller");
    text("Label38", Start, "Label38");
    text("Som", Start, "Som");
    text("Image6", Start, "Image6");
    text("Image5", ShownByHand, "Image5");
    text("Term2Invul1", Layout2, "Term2Invul1");
    text("Term2Invul2", Layout2, "Term2Invul1");
    text("Invul3", Layout2, "Term2Invul1");
    text("Invul4", Layout2, "Term2Invul1");
    text("Term2Kontrol1", Finished, "Term2Kontrol1");
    text("Term2Kontrol2", Finished, "Term2Kontrol1");
    text("Kontrol3", Finished, "Term2Kontrol1");
    text("Kontrol4", Finished, "Term2Kontrol1");
    text("Kontrol5", Finished, "Term2Kontrol1");
    text("Label6", Start, "Label6");
    text("Label8", Start, "Label8");
    text("Label3", Start, "Label3");
    text("Label10", Start, "Label10");
    text("VolgendeOefening", Finished, "VolgendeOefening");
    text("Image3", Start, "Image3");
    text("Label15", Start, "Label15");

    // The controls without a handler leave the pane as it was.
    keeps("Label17", Start);
    keeps("Invul3Label", Start);
    keeps("Invul4Label", Layout2);
    keeps("Term1Label1", Start, QPoint(5, 6));  // left of the loop, which lies above it
    keeps("Term1Label2", NoLoop);
    keeps("Term2Label1", Start);
    keeps("Term2Label2", Start);
    keeps("Label4", ShownByHand);
    keeps("Label16", NoLoop);
    keeps("Image4", Start, QPoint(4, 63));  // inside the loop, clear of what lies on it
    keeps("Label14", Start);
    keeps("Label40", Start);
    keeps("Label41", Start);
    keeps("Image1", Start);
    keeps("Label11", Start);
    keeps("Label12", Start);
    keeps("Label18", Start);
    keeps("Label19", Start);
    keeps("Panel3", Start, QPoint(170, 100));
    keeps("Max1", Start);
    keeps("Model1", Start);
    keeps("Model2", Start);
    keeps("Scherm", Start, QPoint(10, 100));
    keeps("Label42", InfoOpen);
    keeps("Label43", InfoOpen);
    keeps("Label44", InfoOpen);
    keeps("Label46", InfoOpen);
    keeps("Image2", InfoOpen);
    keeps("OKKnop", InfoOpen);
    keeps("Memo1", InfoOpen);

    // A hidden control gets no movement: what lies beneath it answers.
    QTest::newRow("Kontrol5 hidden") << u"Kontrol5"_qs << int(Start) << kCentre << u"Panel1"_qs
                                     << int(Pane::Cleared) << QString();
    QTest::newRow("Label16 hidden") << u"Label16"_qs << int(Start) << kCentre << u"Image4"_qs
                                    << int(Pane::Unchanged) << kPrevious;
    QTest::newRow("Info hidden") << u"Info"_qs << int(Start) << QPoint(195, 124) << u"Label36"_qs
                                 << int(Pane::Text) << kTexts.value(u"Reeksteller"_qs);
}

void ContextHelpTest::pointerOver()
{
    QFETCH(QString, control);
    QFETCH(int, setup);
    QFETCH(QPoint, local);
    QFETCH(QString, under);
    QFETCH(QString, text);
    NoMessageBoxes noBoxes;
    FormFixture f;
    QWidget* target = f->FindControl(control)->Widget();
    Prepare(f, Setup(setup), target);

    const QPoint point = f.at(target, local);
    QWidget* hit = f->childAt(point);
    if (hit && !dynamic_cast<TControl*>(hit))  // the viewport of a text box
        hit = hit->parentWidget();
    QCOMPARE(hit ? hit->objectName() : f->objectName(), under);

    // Come from the window's edge, then give the pane a text of its own.
    QTest::mouseMove(f.window(), QPoint(2, 2));
    f->Help->SetText(kPrevious);
    QTest::mouseMove(f.window(), point);
    QCOMPARE(f->Help->Text(), text);
}

void ContextHelpTest::fromLabel13OntoMax1KeepsItsText()
{
    FormFixture f;
    QTest::mouseMove(f.window(), f.at(f->Label13));
    QTest::mouseMove(f.window(), f.at(f->Label13, QPoint(f->Label13->width() - 1, 8)));
    QTest::mouseMove(f.window(), f.at(f->Max1));
    QCOMPARE(f->Help->Text(), kTexts.value(u"Label13"_qs));
}

void ContextHelpTest::fromTheBarOntoALayoutChoiceStaysEmpty()
{
    FormFixture f;
    QTest::mouseMove(f.window(), f.at(f->Max));
    QVERIFY(!f->Help->Text().isEmpty());
    QTest::mouseMove(f.window(), f.at(f->GroupBox1, QPoint(10, 30)));
    QCOMPARE(f->Help->Text(), QString());
    for (QWidget* choice : {static_cast<QWidget*>(f->Model1), static_cast<QWidget*>(f->Model2)}) {
        QTest::mouseMove(f.window(), f.at(choice));
        QCOMPARE(f->Help->Text(), QString());
    }
}

void ContextHelpTest::textsArePlainWithOneLinePerCarriageReturn()
{
    FormFixture f;
    QTest::mouseMove(f.window(), f.at(f->Label10));
    QCOMPARE(f->Help->document()->blockCount(), 6);
    QCOMPARE(f->Help->document()->firstBlock().text(), u"Een muisklik op dit vraagteken/uitroepteken zal : "_qs);
    QVERIFY(!f->Help->toPlainText().contains(u'\r'));

    // The OK button's text opens with an empty line.
    Click(f, f->Label10);
    QTest::mouseMove(f.window(), f.at(f->VolgendeOefening));
    QCOMPARE(f->Help->document()->blockCount(), 2);
    QCOMPARE(f->Help->document()->firstBlock().text(), QString());

    // Markup in a text would stay as it stands.
    f->Help->SetText(u"<b>vet</b>"_qs);
    QCOMPARE(f->Help->toPlainText(), u"<b>vet</b>"_qs);
}

QTEST_MAIN(ContextHelpTest)
#include "tst_contexthelp.moc"
