#include "childwindow/ChildWindow.h"

#include "app/Unit1.h"
#include "childwindow/StopSignals.h"
#include "toolkit/Application.h"

#include <optional>

namespace {

using namespace std::chrono_literals;

// How long MAP may take to answer at the start, before the window opens,
// and at the end, after it has closed; a share that takes longer is
// taken for gone.
constexpr auto kWachtBijStart = 10s;
constexpr auto kWachtBijEinde = 5s;

}  // namespace

Vensterafloop StartVenster(const StartInstellingen& instellingen, bool vergrendeld, const ResultatenVraag& resultaten)
{
    std::optional<Stopsignalen> signalen;
    std::unique_ptr<Resultatenrun> run;
    if (!resultaten.map.isEmpty()) {
        signalen.emplace();
        QString fout;
        run = Resultatenrun::Begin(resultaten, kWachtBijStart, fout);
        if (!run)
            return {false, 0, fout};
    }
    Application->Initialize();
    Application->HintHidePause = 5000;
    Application->CreateForm(Form1, [&](TForm1& form) {
        ZetKlaar(form, instellingen, vergrendeld);
        if (run)
            run->Volg(form);
    });
    const int status = Application->Run();
    return {true, status, run ? run->Einde(kWachtBijEinde) : QString()};
}

void ZetKlaar(TForm1& form, const StartInstellingen& instellingen, bool vergrendeld)
{
    form.ZetStartInstellingen(instellingen);
    if (vergrendeld)
        VergrendelInstellingen(form);
}
