// The context help: what the pane at the bottom of the window says about
// the control under the pointer. Each handler replaces the whole text of
// the pane; a '\r' starts a new line.
#include "app/Unit1.h"

#include <QStringList>
#include <initializer_list>

namespace {

// The closing lines of the operation choices, which they share.
constexpr char16_t kTermsFollowSubtraction[] =
    u"- Als de Termen van de opgave niet in overeenstemming zijn met de instellingen, ligt dit aan het feit dat bij een aftrekking Term1 steeds groter moet zijn dan Term2.";
// All three operation handlers end on this line, while the one about Term1 and Term2 stands only
// in the two whose choice can bring a subtraction. A change to either wording therefore shows in
// several texts at once.
constexpr char16_t kNoNewSeries[] =
    u"- Er zal géén nieuwe \"REEKS\" worden gestart omdat de basis-instellingen blijven bestaan.";

// Takes views, so that literals and the shared constants above both pass as they are, and copies
// each into a QString for the list to join. The separator goes between elements only: two lines A
// and B become A, '\r', B, while a single line gets no '\r' at all. An empty element still counts
// as a line.
void ShowHelp(TRichEdit* pane, std::initializer_list<QStringView> lines)
{
    QStringList text;
    for (QStringView line : lines)
        text.append(line.toString());
    // One SetText with the joined text replaces what the previous control left there; adding line
    // by line would first need the pane cleared.
    pane->SetText(text.join(u'\r'));
}

}  // namespace

// The window's background, the panels, the settings bar, the pane itself
// and the terms and signs of the exercise empty the pane.
void TForm1::GroupBox1MouseMove(TObject*, TShiftState, int, int)
{
    // A surface without help of its own has to clear the pane, or the text of the last control
    // would stay after the pointer has left it.
    Help->SetText(QString());
}

// --- The settings bar. -----------------------------------------------------

void TForm1::MaxMouseMove(TObject*, TShiftState, int, int)
{
    // The handlers ignore sender, keys and position, so the same text is set again with every
    // further move over the control. No state is kept between calls.
    ShowHelp(Help, {u"Het aantal tientallen dat door \"Term1\" mag gebruikt worden."});
}

void TForm1::Label13MouseMove(TObject*, TShiftState, int, int)
{
    // The same sentence as in MaxMouseMove but for the term; change the two together.
    ShowHelp(Help, {u"Het aantal tientallen dat door \"Term2\" mag gebruikt worden."});
}

void TForm1::Term1AlleenTientallenMouseMove(TObject*, TShiftState, int, int)
{
    // Both states of the box are explained, unticked first, because the handler does not look at
    // whether the box is ticked.
    ShowHelp(Help, {u"UITGEVINKT : \"Term1\" Gebruikt willekeurige getallen.",
                    u"AANGEVINKT : \"Term1\" gebruikt enkel tientallen."});
}

void TForm1::Term2AlleenTientallenMouseMove(TObject*, TShiftState, int, int)
{
    ShowHelp(Help, {u"UITGEVINKT : \"Term2\" Gebruikt willekeurige getallen.",
                    u"AANGEVINKT : \"Term2\" gebruikt enkel tientallen."});
}

void TForm1::OptellenMouseMove(TObject*, TShiftState, int, int)
{
    ShowHelp(Help, {u"Deze keuze zorgt ervoor dat er enkel \"optel-oefeningen\" worden aangemaakt.",
                    kNoNewSeries});
}

void TForm1::AftrekkenMouseMove(TObject*, TShiftState, int, int)
{
    ShowHelp(Help, {u"Deze keuze zorgt ervoor dat er enkel \"Aftrek-oefeningen\" worden aangemaakt.",
                    kTermsFollowSubtraction,
                    kNoNewSeries});
}

void TForm1::OptellenEnAftrekkenMouseMove(TObject*, TShiftState, int, int)
{
    ShowHelp(Help, {u"Deze keuze zorgt ervoor dat er \"Optel-oefeningen\" én \"Aftrek-oefeningen\" worden aangemaakt.",
                    kTermsFollowSubtraction,
                    kNoNewSeries});
}

// --- The exercise number and the headings of the exercise. -----------------

void TForm1::ReekstellerMouseMove(TObject*, TShiftState, int, int)
{
    // This says that a change of the settings starts a new series. The operation choices are the
    // exception, which is why their texts end with kNoNewSeries.
    ShowHelp(Help, {u"Dit is het nummer van de oefening in een \"REEKS\" oefeningen.",
                    u"Een \"REEKS\" oefeningen bestaat uit een serie \"GELIJKE\" oefeningen.",
                    u"Er wordt steeds een nieuwe \"REEKS\" opgestart na een wijziging in de \"instellingen.\""});
}

void TForm1::Label38MouseMove(TObject*, TShiftState, int, int)
{
    // The blanks after the equals signs are padding that brings the descriptions roughly under one
    // another. "Som of Verschil" is the longest name and sets the width, so a changed name needs
    // its padding changed too.
    ShowHelp(Help, {u"\"Term1\" =          plaats van de eerste term van de optelling/aftrekking.",
                    u"\"Term2\" =          plaats van de tweede term van de optelling/aftrekking.",
                    u"\"Som of Verschil\" = plaats waar uw oplossing word ingevoerd."});
}

// --- The exercise panel. ---------------------------------------------------

void TForm1::SomMouseMove(TObject*, TShiftState, int, int)
{
    ShowHelp(Help, {u"Het eindresultaat van de bewerking (Som of Verschil)."});
}

void TForm1::Term2Invul1MouseMove(TObject*, TShiftState, int, int)
{
    ShowHelp(Help, {u"Boven dit vakje wordt aangetoond wat de inhoud moet zijn. Dit is afhankelijk van het soort bewerking en de toegepaste logica."});
}

void TForm1::Term2Kontrol1MouseMove(TObject*, TShiftState, int, int)
{
    ShowHelp(Help, {u"Dit is de juiste oplossing."});
}

void TForm1::Image6MouseMove(TObject*, TShiftState, int, int)
{
    ShowHelp(Help, {u"Dit is de splitsing van \"Term2\" naar twee getallen.",
                    u"De getallen zijn afhankelijk van het soort bewerking en de toegepaste logica.",
                    u"Boven de vakjes staat aangeduid welk getal dient ingevuld te worden."});
}

void TForm1::Image5MouseMove(TObject*, TShiftState, int, int)
{
    ShowHelp(Help, {u"Dit is de \"termenwisselaar\"",
                    u"Indien u de termen van plaats wenst te verwisselen, dan klikt u op deze termenwisselaar.",
                    u"Deze verschijnt enkel op momenten dat een termenwissel logisch gezien interessant is."});
}

void TForm1::Label15MouseMove(TObject*, TShiftState, int, int)
{
    ShowHelp(Help, {u"De muisknop op dit vraagteken ingeduwd houden om de gewenste luswaarde te kunnen zien."});
}

void TForm1::Label3MouseMove(TObject*, TShiftState, int, int)
{
    // Describes the check that lasts only while the button is held and still allows correction;
    // Label10MouseMove describes the one after which correction is over. The two lists share their
    // points on red and green, so keep those alike.
    ShowHelp(Help, {u"Zolang de muisknop wordt ingeduwd op dit vraagteken zullen :",
                    u"1) De velden die fout zijn ingevuld (of niet zijn ingevuld), rood kleuren.",
                    u"2) De velden die goed zijn ingevuld, groen kleuren.",
                    u"Verbetering is nog steeds mogelijk."});
}

void TForm1::Label10MouseMove(TObject*, TShiftState, int, int)
{
    ShowHelp(Help, {u"Een muisklik op dit vraagteken/uitroepteken zal : ",
                    u"1) De velden die fout zijn ingevuld (of de velden die niet zijn ingevuld), rood kleuren.",
                    u"2) De velden die goed zijn ingevuld, groen kleuren.",
                    u"3) De juiste oplossingen onder de invulvelden tonen.",
                    u"Verbetering is niet meer mogelijk.",
                    u"Een \"OK-knop\" zal verschijnen om naar de volgende oefening te springen en het puntentotaal aan te passen."});
}

void TForm1::VolgendeOefeningMouseMove(TObject*, TShiftState, int, int)
{
    // The text opens with an empty line.
    ShowHelp(Help, {u"",
                    u"Een muisklik op deze knop zal de behaalde punten vastleggen en een volgende oefening creëren voor de huidige \"REEKS\"."});
}

void TForm1::Image3MouseMove(TObject*, TShiftState, int, int)
{
    ShowHelp(Help, {u"Programma beëindigen."});
}

// --- The score panel. ------------------------------------------------------

void TForm1::Label6MouseMove(TObject*, TShiftState, int, int)
{
    // The points earned over the series; Label8MouseMove gives the most that could be earned over
    // that same series, so the two texts must name the same span.
    ShowHelp(Help, {u"Dit is het totaal van de behaalde punten over de volledige huidige \"REEKS\"."});
}

void TForm1::Label8MouseMove(TObject*, TShiftState, int, int)
{
    ShowHelp(Help, {u"Dit is het Maximum te behalen punten over de volledige huidige \"REEKS\"."});
}
