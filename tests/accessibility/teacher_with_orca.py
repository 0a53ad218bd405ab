"""A teacher works the teacher's window of Rekenbrug with Orca.

Run inside a D-Bus session of its own (reader_session.sh does that). Starts
the desktop of desktop.py, Orca with a voice of none as with_orca.py does,
and `rekenbrug --leerkracht` with empty settings of its own. The teacher
goes with real X key events, each waiting for what Orca says to it: to the
first limit by its label's mnemonic, on with Tab, to the operation and the
lock by theirs, along the buttons "Opslaan voor de klas" and "Nu proberen"
with Tab, round to the tabs, and with Ctrl+Tab to "Werkblad maken" and into
its first field; the tab "De reeks van deze week" is chosen again by its
mnemonic, and Ctrl+Q ends the window. Orca must say each field and button
by its Dutch name.

usage: teacher_with_orca.py PATH/TO/rekenbrug
"""

import os
import re

from desktop import START, Desktop, check, log, poll, run
from with_orca import Orca, press, xdotool

TITLE = "Rekenbrug voor de leerkracht"


def spoken(name, role=None):
    """A pattern for a control as Orca speaks it as the focus comes to it:
    its name first, then its role, perhaps with a state or a value between.
    Orca 43 says "push button" and "page tab list" where Orca 48 says
    "button" and "page tab"; the shorter words match both."""
    pattern = rf"^{re.escape(name)}\b"
    return pattern + rf".*\b{role}\b" if role else pattern


def chord(orca, modifier, key, pattern, what):
    """Presses a key with a modifier held, as a person does: the modifier
    first, until Orca has heard it, and waits for what Orca says to it.
    Keys reach the window through Orca, and when Orca is slow to answer
    (on a busy machine) Alt can reach it after the key that it goes with;
    the menu bar then takes the release of Alt for Alt pressed alone and
    opens, and Escape, which nothing else on the page takes, closes it."""
    mark = orca.mark()
    orca.key(modifier, "keydown")
    try:
        xdotool("key", key)
        found = orca.await_(pattern, mark, what)
    finally:
        xdotool("keyup", modifier)
    if modifier == "alt":
        orca.key("Escape")
    return found


def main(program):
    with Desktop("rekenbrug-leerkracht-orca-") as desktop:
        # The window keeps its last choices (QSettings) in the teacher's
        # account: here in the scratch folders, empty at the start.
        os.environ["HOME"] = desktop.path("home")
        os.makedirs(os.environ["HOME"])
        orca = Orca(desktop)
        app = desktop.start_program(program, "--leerkracht")
        orca.await_(spoken(TITLE), 0, "the window's title", timeout=START)

        # The settings of the series, on the first page.
        chord(orca, "alt", "k", spoken("Eerste getal kleiner dan", "combo box"),
              "the first limit after Alt+K")
        press(orca, "Tab", spoken("Eerste getal alleen tientallen", "check box"),
              "whole tens for the first term after Tab")
        chord(orca, "alt", "a", spoken("Aftrekken"), "the operation after Alt+A")
        chord(orca, "alt", "s", spoken("Op slot: het kind kan de instellingen niet veranderen", "check box"),
              "the lock after Alt+S")

        # The page's buttons, along Tab.
        press(orca, "Tab", spoken("Andere voorbeelden", "button"), "the button for other examples")
        press(orca, "Tab", spoken("Opslaan voor de klas", "button"), "the button that saves the series")
        press(orca, "Tab", spoken("Nu proberen", "button"), "the button that tries the series")
        press(orca, "Tab", spoken("Starter voor de leerlingcomputers", "button"),
              "the button for the launcher")
        press(orca, "Tab", spoken("Controleren", "button"), "the button that checks for results")

        # Round to the tabs; Ctrl+Tab goes to the next page, Tab into it,
        # and the first page's mnemonic goes back.
        press(orca, "Tab", spoken("De reeks van deze week", "page tab"), "the tabs")
        chord(orca, "ctrl", "Tab", spoken("Werkblad maken", "page tab"), "the worksheet's tab after Ctrl+Tab")
        press(orca, "Tab", spoken("Optellen"), "the worksheet's first field after Tab")
        press(orca, "shift+Tab", spoken("Werkblad maken", "page tab"), "the tabs again")
        chord(orca, "alt", "w", spoken("De reeks van deze week", "page tab"), "the first tab after Alt+W")

        xdotool("key", "ctrl+q")
        poll(lambda: app.poll() is not None, "the window to end after Ctrl+Q")
        check(app.returncode == 0, f"the window ended with status {app.returncode} after Ctrl+Q")
        remembered = os.path.join(os.environ["XDG_CONFIG_HOME"], "rekenbrug", "leerkracht.conf")
        check(os.path.exists(remembered), f"the window kept its choices elsewhere than {remembered}")
        log("Ctrl+Q ended the window")

        # The examples of the series are drawn by a window of the child
        # that is made, worked and thrown away off screen at each change.
        # Told to the reader, its changes had Orca 48 ask after thousands
        # of controls already gone (Qt notes each question it cannot
        # answer), which kept it from the window for seconds.
        with open(desktop.path("rekenbrug.log"), errors="replace") as record:
            gone = sum("Could not find accessible on path" in line for line in record)
        check(gone == 0, f"Orca asked {gone} times after controls that were gone")


if __name__ == "__main__":
    run(main, __doc__, "Orca said the teacher's window, its fields, buttons and tabs by their Dutch names")
