"""A child works Rekenbrug with Orca, the screen reader of the Debian desktop.

Run inside a D-Bus session of its own (reader_session.sh does that). Starts the
desktop of desktop.py and Orca with a voice of none, so that Orca decides
everything it would say and writes it to its record (a line
"SPEECH OUTPUT: '...'" for each utterance) without making a sound, then the
program. The child types with real X key events, one at a time as Orca
hears them: the answers, Enter from field to field, F3 to finish, Enter for
the next exercise. The second exercise is finished with Orca's own flat
review and its left click, and the OK button that appears then is found
with flat review; F1 there says the help of the result field. The third is
answered with two fields wrong, checked with F2 held and finished with F3,
and Ctrl+Q ends the program. Started again for subtractions in the long
layout, the child works one whose second term is 10 or more, whose fields
are named for it. Every check waits, with a deadline, for what Orca says.

usage: with_orca.py PATH/TO/rekenbrug
"""

import json
import os
import pty
import re
import subprocess
import threading
import tty

from desktop import START, WAIT, Desktop, Failure, answers_for, check, log, poll, run


# The names that Orca speaks for the answer fields: for an addition split at
# the ten (27 + 5: 27 + 3 = 30, then 30 + 2), and for a subtraction whose
# second term is 10 or more, split into its tens and its units (43 - 17:
# 43 - 10 = 33, then 33 - 7).
RESULT = "Uitkomst van de oefening: de som of het verschil"
AT_THE_TEN = {
    "Som": RESULT,
    "Invul3": "Luswaarde: het tiental dat je eerst bereikt",
    "Term2Invul1": "Eerste deel van term 2: dit brengt term 1 tot het tiental",
    "Term2Invul2": "Tweede deel van term 2: de rest",
}
TENS_OFF = {
    "Som": RESULT,
    "Term2Invul1": "Eerste deel van term 2: de tientallen van term 2",
    "Term2Invul2": "Tweede deel van term 2: de rest, de eenheden van term 2",
    "Invul3": "Luswaarde: term 1 min de tientallen van term 2",
    "Invul4": "Rest: de eenheden van term 2, die er nog af gaan",
}
# The walk of Enter from the result field round to it again.
WALK_1 = ["Som", "Invul3", "Term2Invul1", "Term2Invul2", "Som"]
WALK_2 = ["Som", "Term2Invul1", "Term2Invul2", "Invul3", "Invul4", "Som"]
# The names of "?!" and of the OK button, and a word of each that no other
# control's name has.
FINISH = ("Oefening beëindigen en punten geven", "beëindigen")
NEXT = ("Naar de volgende oefening", "volgende")
EXERCISE = re.compile(r"Oefening (\d+): (\d+) (plus|min) (\d+)")

# Orca's record: the utterances, each followed by its voice; the start and
# the end of Orca's handling of each key that is pressed, during which it
# echoes the key; and the start and the end of each of its own commands.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)' ?[\[{]")
KEY = re.compile(r"^(vvvvv|\^\^\^\^\^) PROCESS ATSPI_KEY_PRESSED_EVENT")
COMMAND = re.compile(r"^(vvvvv|\^\^\^\^\^) CONSUME ATSPI_KEY_PRESSED_EVENT")
STARTED = re.compile(r"ORCA: Starting (ATSPI registry|Atspi main event loop)")


class Orca:
    """Orca with its own settings, and what it said."""

    def __init__(self, desktop):
        settings = desktop.path("orca")
        os.makedirs(settings)
        # Speech stays on, so that Orca says all that a child would hear,
        # but with no speech server to say it with. (Switching speech off
        # also drops Orca's messages from the record.)
        with open(os.path.join(settings, "user-settings.conf"), "w") as f:
            json.dump({
                "general": {"enableSpeech": True, "speechServerFactory": "", "enableBraille": False,
                            "startingProfile": ["Default", "default"]},
                "profiles": {"default": {"profile": ["Default", "default"]}},
                "pronunciations": {},
                "keybindings": {},
            }, f)
        self.record = desktop.path("orca.log")
        self.said = []  # the utterances, without the echo of keys
        self.heard = 0  # keys that Orca has handled
        self._in_key = False  # in Orca's handling of a key
        self.commands = []  # (first, end): what Orca said to each command
        self._command_start = 0
        self._read = 0
        self._pending = b""
        # Orca speaks the language of its environment; the record is read
        # in English.
        env = {k: v for k, v in os.environ.items() if not k.startswith(("LANG", "LC_"))}
        env["LC_ALL"] = "C.UTF-8"
        self.process = self._start(desktop, settings, env)
        desktop.shown_logs.append("orca-output")
        log("Orca started")

    def _start(self, desktop, settings, env):
        """Starts Orca by its command line, with its record written to a
        terminal: to a file Orca writes in blocks, to a terminal line by
        line, so that the test reads each utterance when it is spoken. A
        thread copies the terminal into the record file. Orca starts only
        once for each user, so when another one runs (a developer's own
        screen reader, or the test run by someone else at the same time),
        this waits until it has ended."""
        terminal, orca_end = pty.openpty()
        tty.setraw(orca_end)
        threading.Thread(target=self._copy, args=(terminal,), daemon=True).start()
        command = ["orca", "--user-prefs", settings, "--debug-file", os.ttyname(orca_end)]
        while True:
            poll(lambda: not other_orcas(), "another Orca of this user to end", timeout=START)
            process = desktop.start("orca-output", command, env=env)
            # Orca listens to the accessibility bus once it starts its loop
            # of events (so named since Orca 48; its "registry" before).
            poll(lambda: process.poll() is not None or STARTED.search(self.text()), "Orca to start", timeout=START)
            if process.poll() is None:
                return process
            with open(desktop.path("orca-output.log"), errors="replace") as f:
                check("already running" in f.read(), f"Orca ended with status {process.returncode}")
            log("another Orca started meanwhile; waiting for it to end")

    def _copy(self, terminal):
        with open(self.record, "ab") as record:
            while True:
                try:
                    chunk = os.read(terminal, 65536)
                except OSError:
                    return
                record.write(chunk)
                record.flush()

    def running(self):
        check(self.process.poll() is None, f"Orca ended with status {self.process.returncode}")
        return True

    def text(self):
        try:
            with open(self.record, "rb") as f:
                return f.read().decode("utf-8", "replace")
        except FileNotFoundError:
            return ""

    def pump(self):
        """Reads what Orca wrote since the last time."""
        with open(self.record, "rb") as f:
            f.seek(self._read)
            chunk = f.read()
        self._read += len(chunk)
        lines = (self._pending + chunk).split(b"\n")
        self._pending = lines.pop()
        for line in lines:
            line = line.decode("utf-8", "replace")
            if match := KEY.match(line):
                self._in_key = match.group(1) == "vvvvv"
                self.heard += not self._in_key
            elif match := UTTERANCE.search(line):
                if not self._in_key:
                    self.said.append(match.group(1))
                    log(f"Orca: {match.group(1)}")
            elif match := COMMAND.match(line):
                if match.group(1) == "vvvvv":
                    self._command_start = len(self.said)
                else:
                    self.commands.append((self._command_start, len(self.said)))

    def mark(self):
        self.pump()
        return len(self.said)

    def await_(self, pattern, since, what, timeout=WAIT):
        """The first utterance after `since` that matches, as a match."""
        regex = re.compile(pattern)

        def found():
            self.running()
            self.pump()
            return next((m for m in map(regex.search, self.said[since:]) if m), None)

        return poll(found, f"Orca to say {what}", timeout=timeout)

    def key(self, key, action="key"):
        """Presses a key (or with "keydown" only presses it down) and waits
        until Orca has heard it. Keys reach the program through Orca, which
        answers for each whether it keeps it; when Orca is slow to answer,
        Qt gives the key to the program without the answer and may then take
        the late answer for the next key, so keys sent in a burst can arrive
        in another order."""
        given = self.heard

        def heard():
            self.running()
            self.pump()
            return self.heard > given

        xdotool(action, key)
        poll(heard, f"Orca to hear the key {key}")

    def command(self, key):
        """Presses the key of one of Orca's own commands and returns what
        Orca said while it carried the command out."""
        given = len(self.commands)

        def done():
            self.running()
            self.pump()
            return len(self.commands) > given

        xdotool("key", key)
        poll(done, f"Orca to carry out the command of {key}")
        first, end = self.commands[given]
        said = " ".join(self.said[first:end])
        log(f"{key}: {said}")
        return said


def other_orcas():
    """Orca's own test whether another Orca of this user runs."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True).returncode == 0


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def press(orca, key, pattern, what):
    """Presses a key and waits for what Orca says to it."""
    mark = orca.mark()
    orca.key(key)
    return orca.await_(pattern, mark, what)


def pointer():
    """Where the pointer is."""
    out = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True, text=True,
                         check=True).stdout
    place = dict(line.split("=", 1) for line in out.split())
    return int(place["X"]), int(place["Y"])


def click_in_review(orca, pattern, what):
    """Clicks what flat review is on with Orca's left click and waits for
    what Orca says to it. Orca takes its click for failed when the pointer
    has not moved by the time it looks, as on a busy machine, and clicks the
    control's middle once more; after "?!" that would be the OK button that
    takes its place. So the pointer goes there first, with Orca's own
    command, and the click waits until it has arrived. Orca 48 does not
    move the pointer for a control that has no text of its own, and places
    its click without looking at it, so there the click goes on."""
    xdotool("mousemove", "0", "0")
    poll(lambda: pointer() == (0, 0), "the pointer in the corner")
    orca.command("Insert+KP_Divide")
    try:
        poll(lambda: pointer() != (0, 0), "the pointer on the control of flat review", timeout=5)
    except Failure:
        log("Orca did not move the pointer; its click goes to the control itself")
    return press(orca, "KP_Divide", pattern, what)


def review_to(orca, control):
    """Goes with Orca's flat review to a control: into flat review afresh
    (it reviews the window as it was when it began), down the lines from
    the focus to the control's line, and along it to a word of its name."""
    name, word = control
    if "Leaving flat review" in orca.command("KP_Subtract"):
        orca.command("KP_Subtract")
    for _ in range(40):
        if name in orca.command("KP_Page_Up"):  # the next line
            break
    else:
        raise Failure(f"flat review found no line with '{name}'")
    for _ in range(40):
        if word in orca.command("KP_Right"):  # the next word
            break
    else:
        raise Failure(f"flat review found no word '{word}' on its line")


def said_exactly(text):
    """A pattern for a notification of the window as Orca speaks it: Orca 43
    says its role and its text in one utterance, Orca 48 in two."""
    return rf"^(notification )?{re.escape(text)}\.?$"


def main(program):
    with Desktop("rekenbrug-orca-") as desktop:
        orca = Orca(desktop)
        app = desktop.start_program(program)

        def running():
            check(app.poll() is None, f"the program ended with status {app.returncode}")
            return orca.running()

        def exercise(match):
            number, t1, op, t2 = match.groups()
            log(f"exercise {number}: {t1} {op} {t2}")
            return int(number), int(t1), op, int(t2), answers_for(int(t1), op, int(t2))

        def walk(typed, names, order):
            """Types the answers along the Enter walk from the result field
            round to it again; Orca names each field as the exercise asks."""
            field, visited = "Som", ["Som"]
            spoken_names = "|".join(re.escape(n) for n in names.values())
            while True:
                running()
                for digit in typed[field]:
                    orca.key(digit)
                spoken = press(orca, "Return", rf"^({spoken_names})(?=[ .]|$)",
                               "the field that Enter moves to").group(1)
                field = next(k for k, n in names.items() if n == spoken)
                visited.append(field)
                if field == "Som" or len(visited) > len(order):
                    break
            check(visited == order, f"Enter walked {visited}")

        def wrong(answer):
            return str(int(answer) + 1)

        # On start: the window, the field where the focus is and the
        # exercise, without searching.
        orca.await_(rf"^{RESULT}", 0, "the result field on start", timeout=START)
        check(any("Rekenbrug" in s for s in orca.said), "Orca did not say the window's title")
        number, *_, answers = exercise(orca.await_(EXERCISE.pattern, 0, "the first exercise"))
        check(number == 1, f"the first exercise is number {number}")

        # The first exercise right, finished with F3.
        walk(answers, AT_THE_TEN, WALK_1)
        press(orca, "F3", said_exactly("Alles goed. 1 punt van 1"), "the verdict and the points after '?!'")

        # Enter goes on; the focus stays in the result field and Orca says
        # the new exercise.
        number, *_, answers = exercise(press(orca, "Return", EXERCISE.pattern, "the second exercise"))
        check(number == 2, f"the second exercise is number {number}")
        # F1: the help of the result field, where the focus is.
        press(orca, "F1", said_exactly("Het eindresultaat van de bewerking (Som of Verschil)."),
              "the help of the result field")

        # The second one with a wrong result, finished with Orca's flat
        # review and its left click, which clicks with the pointer.
        walk(dict(answers, Som=wrong(answers["Som"])), AT_THE_TEN, WALK_1)
        review_to(orca, FINISH)
        click_in_review(orca,
                        said_exactly(f"Niet alles goed. Fout: de uitkomst, juist is {answers['Som']}. 1 punt van 2"),
                        "the verdict of the result field and the points after '?!'")
        # The OK button appears only now, where "?!" was: flat review finds
        # it only if Orca is told that it can be seen. (It is not clicked
        # there too: when the pointer is slow to move on a busy machine,
        # Orca takes its click for failed and clicks again, which would
        # land on the next exercise's "?!".)
        review_to(orca, NEXT)
        orca.command("KP_Subtract")
        number, *_, answers = exercise(press(orca, "Return", EXERCISE.pattern, "the third exercise"))
        check(number == 3, f"the third exercise is number {number}")

        # The third with the loop value and the result wrong: F2 held says
        # which fields are wrong and which right, F3 what is right in place
        # of each wrong one, in the order of the Enter walk of layout 1.
        walk(dict(answers, Som=wrong(answers["Som"]), Invul3=wrong(answers["Invul3"])), AT_THE_TEN, WALK_1)
        mark = orca.mark()
        orca.key("F2", "keydown")
        orca.await_(said_exactly("Niet alles goed. Fout: de uitkomst, de lus. Goed: het eerste deel, het tweede deel"),
                    mark, "what '?' finds while F2 is held")
        xdotool("keyup", "F2")
        press(orca, "F3", said_exactly(f"Niet alles goed. Fout: de uitkomst, juist is {answers['Som']}; "
                                       f"de lus, juist is {answers['Invul3']}. 1 punt van 3"),
              "every wrong field with what is right after '?!'")

        # Ctrl+Q ends the program, as STOP does.
        xdotool("key", "ctrl+q")
        poll(lambda: app.poll() is not None, "the program to end after Ctrl+Q")
        check(app.returncode == 0, f"the program ended with status {app.returncode} after Ctrl+Q")
        log("Ctrl+Q ended the program")

        # Subtractions in the long layout, until one comes whose second term
        # is 10 or more and has units, and so a split into tens and units.
        mark = orca.mark()
        app = desktop.start_program(program, "--bewerking", "aftrekken", "--term1-kleiner-dan", "50",
                                    "--term2-kleiner-dan", "50", "--model", "2")
        number, t1, op, t2, answers = exercise(orca.await_(EXERCISE.pattern, mark, "the first subtraction",
                                                           timeout=START))
        for _ in range(20):
            if t2 > 10 and t2 % 10 and t1 != t2:
                break
            press(orca, "F3", r"^(notification )?Niet alles goed", "the verdict of an exercise left empty")
            number, t1, op, t2, answers = exercise(press(orca, "Return", EXERCISE.pattern, "the next subtraction"))
        else:
            raise Failure("no subtraction with a second term of 10 or more came")
        walk(answers, TENS_OFF, WALK_2)
        press(orca, "F3", said_exactly(f"Alles goed. 1 punt van {number}"), "the verdict of the subtraction")
        running()


if __name__ == "__main__":
    run(main, __doc__,
        "Orca said the exercises, the fields, the verdicts and the points")
