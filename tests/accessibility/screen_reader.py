"""A screen reader's walk through Rekenbrug, over the accessibility bus.

Run inside a D-Bus session of its own (screen_reader.sh does that). Starts
a virtual X server, a window manager, the accessibility bus and the
program, then works exercises as a child with a screen reader would, with
nothing but what the bus offers: it reads the exercise, types the answers
through the fields' editable text, checks with the actions of "?", reads
the verdicts, finishes with the action of "?!", reads the verdicts and the
points, and goes on with the OK button. It listens for the change events
that a screen reader speaks from, and ends the program with the STOP
picture's action.

usage: screen_reader.py PATH/TO/rekenbrug
"""

import os
import re
import subprocess
import sys
import tempfile
import time

TITLE = "Rekenbrug v.6.01(QDL)"
WAIT = 15.0  # seconds that any one expected change may take

started = time.monotonic()


def log(message):
    print(f"[{time.monotonic() - started:6.2f}s] {message}", flush=True)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def poll(condition, what, timeout=WAIT, interval=0.05, pump=None):
    """Waits until condition() gives a true value and returns it."""
    deadline = time.monotonic() + timeout
    while True:
        if pump:
            pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


# --- The desktop around the program ---------------------------------------

class Session:
    """Xvfb, openbox, the accessibility bus and the program, ended in reverse."""

    def __init__(self, program):
        self.program = program
        self.work = tempfile.mkdtemp(prefix="rekenbrug-a11y-")
        self.processes = []
        self.app = None

    def start(self, name, args, **kwargs):
        logfile = open(os.path.join(self.work, name + ".log"), "wb")
        process = subprocess.Popen(args, stdout=logfile, stderr=subprocess.STDOUT, **kwargs)
        self.processes.append((name, process))
        return process

    def __enter__(self):
        # The X server picks a free display and reports it.
        read_end, write_end = os.pipe()
        self.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                            "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        display = b""
        deadline = time.monotonic() + WAIT
        while not display.endswith(b"\n"):
            check(time.monotonic() < deadline, "the X server did not report its display")
            chunk = os.read(read_end, 16)
            check(chunk, "the X server ended before it reported its display")
            display += chunk
        os.close(read_end)
        os.environ["DISPLAY"] = ":" + display.decode().strip()
        log(f"X server on {os.environ['DISPLAY']}")

        # A window manager gives the window its activation, which makes the
        # first exercise.
        self.start("openbox", ["openbox", "--sm-disable"])
        poll(lambda: b"window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True).stdout,
            "the window manager")

        # The accessibility bus, started before the program so that the
        # program finds it at once instead of having it started on demand.
        self.start("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        poll(lambda: b"boolean true" in subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            capture_output=True).stdout, "the accessibility bus")
        log("accessibility bus up")

        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   QT_QPA_PLATFORM="xcb", LC_ALL="C.UTF-8")
        self.app = self.start("rekenbrug", [self.program], env=env)
        log(f"program started, pid {self.app.pid}")
        return self

    def __exit__(self, *exc):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if exc[0] is not None:
            for name in ("rekenbrug", "at-spi-bus"):
                path = os.path.join(self.work, name + ".log")
                if os.path.exists(path):
                    with open(path, errors="replace") as f:
                        text = f.read().strip()
                    if text:
                        print(f"--- {name} log\n{text}")
        return False


# --- The client ---------------------------------------------------------------

def main(program):
    with Session(program) as session:
        # The client library finds the accessibility bus through the session
        # and the display, so it is loaded only now.
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib
        import pyatspi

        context = GLib.MainContext.default()

        def pump():
            while context.iteration(False):
                pass

        events = []

        def on_event(event):
            try:
                events.append((str(event.type), event.source, event.detail1))
            except Exception as error:  # an object that went away meanwhile
                events.append((str(event.type), None, str(error)))

        pyatspi.Registry.registerEventListener(
            on_event, "object:property-change:accessible-name",
            "object:property-change:accessible-description", "object:state-changed:focused",
            "focus:")

        def fresh(obj):
            obj.clear_cache()
            return obj

        def name(obj):
            return fresh(obj).name or ""

        def description(obj):
            return fresh(obj).description or ""

        def showing(obj):
            return fresh(obj).getState().contains(pyatspi.STATE_SHOWING)

        def children(obj):
            return [c for c in (obj.getChildAtIndex(i) for i in range(obj.childCount)) if c is not None]

        def find_window():
            desktop = pyatspi.Registry.getDesktop(0)
            for app in children(desktop):
                try:
                    if app.get_process_id() != session.app.pid:
                        continue
                    for window in children(app):
                        if window.name == TITLE:
                            return window
                except Exception:  # an application that is still starting
                    continue
            return None

        def running():
            check(session.app.poll() is None, f"the program ended with status {session.app.returncode}")

        window = poll(lambda: running() or find_window(), f"the window '{TITLE}' on the bus", timeout=60)
        log("window found on the bus")

        def everything(obj):
            for child in children(obj):
                yield child
                yield from everything(child)

        def the(role, what, test):
            found = [o for o in everything(window) if o.getRoleName() == role and test(o)]
            check(len(found) == 1, f"expected one {role} {what}, found {len(found)}")
            return found[0]

        def named(role, start):
            return the(role, f"named '{start}...'", lambda o: (o.name or "").startswith(start))

        def described(role, text):
            return the(role, f"described '{text}'", lambda o: (o.description or "") == text)

        def extents(obj):
            box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return box.x, box.y, box.width, box.height

        # The first exercise is made when the window is first activated.
        panel = poll(lambda: next((o for o in everything(window)
                                   if o.getRoleName() == "frame" and o.name == "Oefening"), None),
                     "the exercise panel 'Oefening'")
        poll(lambda: description(panel), "the description of the first exercise")

        term1 = described("label", "Term 1.")
        term2 = described("label", "Term 2.")
        number = described("label", "Dit is het nummer van de oefening in een reeks oefeningen.")
        points = described("label", "Aantal behaalde punten in huidige reeks.")
        maximum = described("label", "Maximum aantal punten in huidige reeks.")
        loop_value = described("label", "Het te passeren tiental.")
        check_button = named("push button", "Controleren")
        finish_button = named("push button", "Oefening beëindigen")
        loop_button = named("push button", "Luswaarde tonen")
        swapper = named("push button", "Termen van plaats verwisselen")
        stop = named("push button", "Programma stoppen")
        portrait = named("push button", "Info over het programma")
        ok_button = named("push button", "Naar de volgende oefening")
        info_close = named("push button", "Info sluiten")
        fields = {
            "Term2Invul1": named("text", "Eerste deel van term 2"),
            "Term2Invul2": named("text", "Tweede deel van term 2"),
            "Invul3": named("text", "Luswaarde"),
            "Invul4": named("text", "Rest"),
            "Som": named("text", "Uitkomst"),
        }
        # The operation sign between the terms, of the two labels that show one.
        signs = [o for o in everything(window) if o.getRoleName() == "label"
                 and (o.description or "") == "Bewerkingsteken."]
        left1, right2 = extents(term1)[0], extents(term2)[0]
        operator = next(o for o in signs if left1 < extents(o)[0] < right2)

        def solution_of(field):
            """The label just under a field, where its solution is revealed."""
            x, y, w, h = extents(field)
            under = [o for o in everything(panel) if o.getRoleName() == "label"
                     and x <= extents(o)[0] + extents(o)[2] / 2 <= x + w
                     and 0 <= extents(o)[1] - (y + h) <= 12]
            check(len(under) == 1, f"expected one label under '{field.name}', found {len(under)}")
            return under[0]

        def caption_of(field):
            """The shown label just above a field, its caption."""
            x, y, w, h = extents(field)
            above = [o for o in everything(panel) if o.getRoleName() == "label" and showing(o)
                     and x <= extents(o)[0] + extents(o)[2] / 2 <= x + w
                     and 0 <= y - (extents(o)[1] + extents(o)[3]) <= 12]
            check(len(above) == 1, f"expected one label over '{field.name}', found {len(above)}")
            return above[0]

        def act(obj, action):
            running()
            actions = obj.queryAction()
            names = [actions.getName(i) for i in range(actions.nActions)]
            check(action in names, f"'{obj.name}' offers {names}, not '{action}'")
            log(f"action {action} on '{obj.name}'")
            actions.doAction(names.index(action))

        def type_into(field, text):
            field.queryEditableText().setTextContents(text)
            poll(lambda: fresh(field).queryText().getText(0, -1) == text, f"'{text}' in '{field.name}'")

        def now():
            """A mark after every event already sent: the program sends the
            events of an action before it answers the call."""
            pump()
            return len(events)

        def events_since(mark, kind, source):
            return [e for e in events[mark:] if e[0].startswith(kind) and e[1] == source]

        def expect_event(mark, kind, source, what):
            poll(lambda: events_since(mark, kind, source), f"the event {kind} of {what}", pump=pump)

        # --- One exercise -------------------------------------------------------

        def read_exercise():
            text = description(panel)
            match = re.fullmatch(r"(\d+) ([+-]) (\d+) =", text)
            check(match, f"the panel describes the exercise as '{text}'")
            t1, op, t2 = int(match.group(1)), match.group(2), int(match.group(3))
            # The labels that show the exercise read the same.
            check((name(term1), name(operator), name(term2)) == (str(t1), op, str(t2)),
                  f"the terms read '{name(term1)}' '{name(operator)}' '{name(term2)}' for '{text}'")
            log(f"exercise {name(number)}: '{text}'")
            return t1, op, t2

        def answers_for(t1, op, t2):
            """The right answers, worked as the exercise teaches."""
            if op == "+":
                if t2 >= 10:
                    first = t2 // 10 * 10
                else:
                    first = t1 // 10 * 10 + 10 - t1
                loop = t1 + first
                result = t1 + t2
            else:
                if t2 >= 10:
                    first = t2 // 10 * 10
                else:
                    first = t1 % 10
                loop = t1 - first
                result = t1 - t2
            rest = t2 - first
            return {"Term2Invul1": str(first), "Term2Invul2": str(rest), "Invul3": str(loop),
                    "Invul4": str(rest), "Som": str(result)}

        def shown_fields():
            return [k for k, f in fields.items() if showing(f)]

        def verdicts(keys):
            return {k: description(fields[k]) for k in keys}

        def wrong(text):
            return str(int(text) + 1)

        def work(exercise_number, *, som_right_at_the_end):
            running()
            poll(lambda: name(number) == str(exercise_number), f"exercise number {exercise_number}")
            t1, op, t2 = read_exercise()
            answers = answers_for(t1, op, t2)
            keys = shown_fields()
            check("Som" in keys, "the result field is not shown")
            check(showing(check_button) and showing(finish_button) and not showing(ok_button),
                  "'?' and '?!' shown and OK hidden at the start of an exercise")
            check(all(description(fields[k]) == "" for k in keys), "a new exercise has no verdicts")
            # Before the end the solutions cannot be read: no hidden label reads.
            hidden = [o for o in everything(panel) if o.getRoleName() == "label" and not showing(o)]
            check(all(name(o) == "" for o in hidden),
                  f"hidden labels read {[name(o) for o in hidden if name(o)]}")

            if len(keys) > 1:
                # The split of Term2: its parts are captioned with the
                # operation and "rest", the loop value with "lus".
                captions = [name(caption_of(fields[k])) for k in ("Term2Invul1", "Term2Invul2", "Invul3")]
                check(captions == [op, "rest", "lus"], f"the split's captions read {captions}")
                check(not showing(loop_value) and name(loop_value) == "", "the loop value reads while hidden")
                mark = now()
                act(loop_button, "Press")
                check(showing(loop_value), "the loop value is not shown while its '?' is held")
                check(name(loop_value) == answers["Invul3"],
                      f"the loop value reads '{name(loop_value)}', not '{answers['Invul3']}'")
                expect_event(mark, "object:property-change:accessible-name", loop_value, "the loop value")
                act(loop_button, "Release")
                check(not showing(loop_value) and name(loop_value) == "",
                      "the loop value still reads after its '?' was released")

            # Everything right but the result.
            for k in keys:
                type_into(fields[k], answers[k] if k != "Som" else wrong(answers[k]))

            mark = now()
            act(check_button, "Press")
            check(fresh(check_button).getState().contains(pyatspi.STATE_PRESSED), "'?' is not pressed")
            expected = {k: ("fout" if k == "Som" else "goed") for k in keys}
            seen = verdicts(keys)
            check(seen == expected, f"while '?' is held the fields say {seen}, not {expected}")
            log(f"verdicts while '?' is held: {seen}")
            for k in keys:
                expect_event(mark, "object:property-change:accessible-description", fields[k], k)
            check(name(points) == str(exercise_points[0]), "holding '?' changed the points")

            mark = now()
            act(check_button, "Release")
            check(not fresh(check_button).getState().contains(pyatspi.STATE_PRESSED), "'?' stays pressed")
            seen = verdicts(keys)
            check(all(v == "" for v in seen.values()), f"verdicts stay after '?' was released: {seen}")
            for k in keys:
                expect_event(mark, "object:property-change:accessible-description", fields[k], k)

            if som_right_at_the_end:
                type_into(fields["Som"], answers["Som"])

            mark = now()
            act(finish_button, "Press")
            poll(lambda: showing(ok_button), "the OK button after '?!'")
            check(not showing(check_button) and not showing(finish_button), "'?' and '?!' stay after '?!'")
            if som_right_at_the_end:
                expected = {k: "goed" for k in keys}
                exercise_points[0] += 1
            else:
                expected = {k: "goed" for k in keys}
                expected["Som"] = f"fout, juist is {answers['Som']}"
            seen = verdicts(keys)
            check(seen == expected, f"after '?!' the fields say {seen}, not {expected}")
            log(f"verdicts after '?!': {seen}")
            for k in keys:
                expect_event(mark, "object:property-change:accessible-description", fields[k], k)
            # The solutions are shown under the fields now, and read.
            read = {k: name(solution_of(fields[k])) for k in keys}
            check(read == {k: answers[k] for k in keys}, f"the solutions read {read}")
            check(name(points) == str(exercise_points[0]),
                  f"the points read '{name(points)}', not '{exercise_points[0]}'")
            check(name(maximum) == str(exercise_number), f"the maximum reads '{name(maximum)}'")
            if som_right_at_the_end:
                expect_event(mark, "object:property-change:accessible-name", points, "the points")
            log(f"points {name(points)} of {name(maximum)}")

            # On to the next exercise, with the OK button's own action.
            exercise = description(panel)
            mark = now()
            act(ok_button, "Press")
            poll(lambda: name(number) == str(exercise_number + 1), f"exercise number {exercise_number + 1}")
            poll(lambda: name(maximum) == str(exercise_number + 1), f"maximum {exercise_number + 1}")
            expect_event(mark, "object:property-change:accessible-name", number, "the exercise number")
            expect_event(mark, "object:property-change:accessible-name", maximum, "the maximum")
            if description(panel) != exercise:
                expect_event(mark, "object:property-change:accessible-description", panel, "the exercise")
            # The new exercise is spoken from where the learner works.
            expect_event(mark, "focus:", fields["Som"], "the result field")
            check(all(description(fields[k]) == "" for k in shown_fields()), "verdicts stay in a new exercise")

        exercise_points = [0]
        work(1, som_right_at_the_end=True)
        work(2, som_right_at_the_end=False)

        # An addition whose first term is the smaller offers the swapper.
        # Exercises finished without an answer come until one does.
        for tries in range(40):
            if showing(swapper):
                break
            check(showing(finish_button), "'?!' is not shown in a new exercise")
            current = int(name(number))
            keys = shown_fields()
            act(finish_button, "Press")
            # Every empty field is wrong and says what is right.
            poll(lambda: all(description(fields[k]).startswith("fout, juist is ") for k in keys),
                 "the verdicts of empty fields")
            act(ok_button, "Press")
            poll(lambda: name(number) == str(current + 1), f"exercise number {current + 1}")
        check(showing(swapper), "no exercise offered the swapper")
        t1, op, t2 = read_exercise()
        mark = now()
        act(swapper, "Press")
        poll(lambda: description(panel) == f"{t2} {op} {t1} =", "the swapped exercise")
        expect_event(mark, "object:property-change:accessible-description", panel, "the exercise panel")
        expect_event(mark, "object:property-change:accessible-name", term1, "term 1")
        swapped = read_exercise()
        log("terms swapped")
        # Worked in the new order, the exercise is right.
        answers = answers_for(*swapped)
        keys = shown_fields()
        for k in keys:
            type_into(fields[k], answers[k])
        act(finish_button, "Press")
        poll(lambda: verdicts(keys) == {k: "goed" for k in keys}, "every field right after the swap")
        # Swapped back after the end, the solutions shown are those of the
        # first order; the typed answers keep their colours and verdicts.
        act(swapper, "Press")
        poll(lambda: description(panel) == f"{t1} {op} {t2} =", "the exercise swapped back")
        again = answers_for(t1, op, t2)
        read = {k: name(solution_of(fields[k])) for k in keys}
        check(read == {k: again[k] for k in keys}, f"after swapping back the solutions read {read}")
        check(verdicts(keys) == {k: "goed" for k in keys}, f"the verdicts changed with the swap: {verdicts(keys)}")
        exercise_points[0] += 1
        current = int(name(number))
        act(ok_button, "Press")
        poll(lambda: name(number) == str(current + 1), f"exercise number {current + 1}")

        # Subtractions in the long layout, chosen with the choices' own
        # actions: each choice makes a new exercise in the same series.
        for choice in ("Scherm model 2", "Bewerking: aftrekken"):
            button = named("radio button", choice)
            exercise = (name(number), description(panel))
            act(button, "Toggle")
            poll(lambda: fresh(button).getState().contains(pyatspi.STATE_CHECKED), f"'{choice}' chosen")
            log(f"'{choice}' chosen; exercise {exercise} made anew as {description(panel)}")
        work(current + 1, som_right_at_the_end=True)

        # The info panel opens from the portrait and closes with its button.
        act(portrait, "Press")
        poll(lambda: showing(info_close), "the info panel")
        act(info_close, "Press")
        poll(lambda: not showing(info_close), "the info panel to close")

        # STOP ends the program.
        act(stop, "Press")
        try:
            status = session.app.wait(WAIT)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs after STOP")
        check(status == 0, f"the program ended with status {status}")
        log("STOP ended the program")

        kinds = sorted({e[0] for e in events})
        log(f"{len(events)} events heard: {', '.join(kinds)}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        main(sys.argv[1])
    except Failure as failure:
        print(f"FAIL: {failure}", flush=True)
        sys.exit(1)
    print("PASS: read, answered, checked, finished and went on through the accessibility bus", flush=True)
