"""A screen reader's walk through Rekenbrug, over the accessibility bus.

Run inside a D-Bus session of its own (reader_session.sh does that). Starts
the desktop of desktop.py and the program, then works exercises as a child
with a screen reader would, with nothing but what the bus offers: it reads
the exercise, types the answers through the fields' editable text, checks
with the actions of "?", reads the verdicts, finishes with the action of
"?!", reads the verdicts and the points, and goes on with the OK button.
What Orca hears is with_orca.py's; this client checks what a reader can
read and do besides: every label that is shown and none that is hidden,
the actions of the labels and pictures that answer the mouse, the window's
herald appearing with each change while the focus stays, the swapper, the
choices, the info panel, and STOP, whose action ends the program. Then the
program is started locked, and a reader's actions on the choices and its
editing of a limit box change nothing.

usage: screen_reader.py PATH/TO/rekenbrug
"""

import re
import subprocess
import time

from desktop import START, WAIT, Desktop, Failure, answers_for, check, log, poll, run

TITLE = "Rekenbrug v.6.01(QDL)"

# The answer fields as the window's verdicts name them.
SPOKEN = {"Term2Invul1": "het eerste deel", "Term2Invul2": "het tweede deel", "Invul3": "de lus",
          "Invul4": "de rest", "Som": "de uitkomst"}


def enter_walk(keys):
    """The shown fields in the order in which Enter walks them from the first
    part of the split: along the worked row in layout 2, where the rest
    field is shown, and through the result before the loop value in
    layout 1."""
    if "Term2Invul1" not in keys:
        return ["Som"]
    if "Invul4" in keys:
        return ["Term2Invul1", "Term2Invul2", "Invul3", "Invul4", "Som"]
    return ["Term2Invul1", "Term2Invul2", "Som", "Invul3"]


# --- The client ---------------------------------------------------------------

def main(program):
    with Desktop("rekenbrug-a11y-") as desktop:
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

        # Registered before the program starts: it asks which events are
        # listened for when its accessibility starts, and a listener
        # registered meanwhile can be missed, and its events never sent.
        pyatspi.Registry.registerEventListener(
            on_event, "object:property-change:accessible-name",
            "object:property-change:accessible-description", "object:state-changed:focused",
            "object:state-changed:showing", "object:state-changed:visible", "focus:")
        app = desktop.start_program(program)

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
            for candidate in children(pyatspi.Registry.getDesktop(0)):
                try:
                    if candidate.get_process_id() != app.pid:
                        continue
                    for window in children(candidate):
                        if window.name == TITLE:
                            return window
                except Exception:  # an application that is still starting
                    continue
            return None

        def running():
            check(app.poll() is None, f"the program ended with status {app.returncode}")

        window = poll(lambda: running() or find_window(), f"the window '{TITLE}' on the bus", timeout=START)
        log("window found on the bus")

        def is_a(obj, role):
            """Whether an object has the role that libatspi names so. By the
            role itself, not by its name, which changes with libatspi: the
            "push button" of at-spi2-core 2.46 (Debian 12) is a "button" in
            2.56 (Debian 13), for readers the same role."""
            return obj.getRole() == getattr(pyatspi, "ROLE_" + role.upper().replace(" ", "_"))

        def everything(obj):
            for child in children(obj):
                yield child
                yield from everything(child)

        def the(role, what, test):
            found = [o for o in everything(window) if is_a(o, role) and test(o)]
            check(len(found) == 1, f"expected one {role} {what}, found {len(found)}")
            return found[0]

        def named(role, start):
            return the(role, f"named '{start}...'", lambda o: (o.name or "").startswith(start))

        def described(role, text):
            return the(role, f"described '{text}'", lambda o: (o.description or "") == text)

        def extents(obj):
            box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return box.x, box.y, box.width, box.height

        # The first exercise is made when the window is first activated. The
        # window is the one frame; the exercise panel is a panel in it.
        check(is_a(window, "frame"), f"the window is a {window.getRoleName()}")
        frames = [o for o in everything(window) if is_a(o, "frame")]
        check(not frames, f"frames inside the window: {[o.name for o in frames]}")
        panel = poll(lambda: next((o for o in everything(window)
                                   if is_a(o, "panel") and o.name == "Oefening"), None),
                     "the exercise panel 'Oefening'")
        poll(lambda: description(panel), "the description of the first exercise")
        # What the window says while the focus stays where it is.
        herald = the("notification", "of the window", lambda o: True)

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
        signs = [o for o in everything(window) if is_a(o, "label")
                 and (o.description or "") == "Bewerkingsteken."]
        left1, right2 = extents(term1)[0], extents(term2)[0]
        operator = next(o for o in signs if left1 < extents(o)[0] < right2)

        def solution_of(field):
            """The label just under a field, where its solution is revealed."""
            x, y, w, h = extents(field)
            under = [o for o in everything(panel) if is_a(o, "label")
                     and x <= extents(o)[0] + extents(o)[2] / 2 <= x + w
                     and 0 <= extents(o)[1] - (y + h) <= 12]
            check(len(under) == 1, f"expected one label under '{field.name}', found {len(under)}")
            return under[0]

        def caption_of(field):
            """The shown label just above a field, its caption."""
            x, y, w, h = extents(field)
            above = [o for o in everything(panel) if is_a(o, "label") and showing(o)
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

        def expect_said(mark, text):
            """The window's herald appears after the mark, as a reader hears
            it, and says the text."""
            poll(lambda: [e for e in events_since(mark, "object:state-changed:showing", herald) if e[2] == 1],
                 f"the herald to say '{text}'", pump=pump)
            check(name(herald) == text, f"the herald says '{name(herald)}', not '{text}'")
            log(f"the herald says '{text}'")

        def told_shown(mark, obj, shown):
            """Readers were told after the mark, by the control itself, that
            it appeared or went: Qt tells "showing" only of a control shown
            or hidden itself, and "visible" never; the window tells both
            (toolkit/ShownToReaders.cpp, "visible" on Qt's own connection to
            the bus, which a Qt update may rename)."""
            for state in ("visible", "showing"):
                poll(lambda: [e for e in events_since(mark, f"object:state-changed:{state}", obj)
                              if e[2] == int(shown)],
                     f"readers to be told that '{obj.name}' is {'' if shown else 'not '}{state}", pump=pump)

        def points_said(scored, maximum):
            return f"{scored} {'punt' if scored == 1 else 'punten'} van {maximum}"

        # --- One exercise -------------------------------------------------------

        def spoken(t1, op, t2):
            return f"{t1} {'plus' if op == '+' else 'min'} {t2}"

        def read_exercise():
            text = description(panel)
            match = re.fullmatch(r"(\d+) (plus|min) (\d+)", text)
            check(match, f"the panel describes the exercise as '{text}'")
            t1, op, t2 = int(match.group(1)), "+" if match.group(2) == "plus" else "-", int(match.group(3))
            # The labels that show the exercise read the same.
            check((name(term1), name(operator), name(term2)) == (str(t1), op, str(t2)),
                  f"the terms read '{name(term1)}' '{name(operator)}' '{name(term2)}' for '{text}'")
            log(f"exercise {name(number)}: '{text}'")
            return t1, op, t2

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
            # An open exercise has no verdicts; the result field, where
            # the focus is, says the exercise.
            opening = f"Oefening {exercise_number}: {spoken(t1, op, t2)}"
            unjudged = {k: opening if k == "Som" else "" for k in keys}
            check(verdicts(keys) == unjudged, f"a new exercise says {verdicts(keys)}")
            # Before the end the solutions cannot be read: no hidden label reads.
            hidden = [o for o in everything(panel) if is_a(o, "label") and not showing(o)]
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
                expect_said(mark, f"Luswaarde: {answers['Invul3']}")
                act(loop_button, "Release")
                check(not showing(loop_value) and name(loop_value) == "",
                      "the loop value still reads after its '?' was released")

            # Everything right but the result.
            for k in keys:
                type_into(fields[k], answers[k] if k != "Som" else wrong(answers[k]))

            mark = now()
            act(check_button, "Press")
            check(fresh(check_button).getState().contains(pyatspi.STATE_PRESSED), "'?' is not pressed")
            expected = {k: (opening + ". fout" if k == "Som" else "goed") for k in keys}
            seen = verdicts(keys)
            check(seen == expected, f"while '?' is held the fields say {seen}, not {expected}")
            log(f"verdicts while '?' is held: {seen}")
            # Which fields are wrong and which right, whatever has the focus.
            right = [SPOKEN[k] for k in enter_walk(keys) if k != "Som"]
            expect_said(mark, "Niet alles goed. Fout: de uitkomst" + (". Goed: " + ", ".join(right) if right else ""))
            check(name(points) == str(exercise_points[0]), "holding '?' changed the points")

            mark = now()
            act(check_button, "Release")
            check(not fresh(check_button).getState().contains(pyatspi.STATE_PRESSED), "'?' stays pressed")
            seen = verdicts(keys)
            check(seen == unjudged, f"verdicts stay after '?' was released: {seen}")

            if som_right_at_the_end:
                type_into(fields["Som"], answers["Som"])

            mark = now()
            act(finish_button, "Press")
            poll(lambda: showing(ok_button), "the OK button after '?!'")
            check(not showing(check_button) and not showing(finish_button), "'?' and '?!' stay after '?!'")
            told_shown(mark, ok_button, True)
            told_shown(mark, finish_button, False)
            if som_right_at_the_end:
                expected = {k: "goed" for k in keys}
                exercise_points[0] += 1
            else:
                expected = {k: "goed" for k in keys}
                expected["Som"] = f"fout, juist is {answers['Som']}"
            seen = verdicts(keys)
            check(seen == expected, f"after '?!' the fields say {seen}, not {expected}")
            log(f"verdicts after '?!': {seen}")
            # The solutions are shown under the fields now, and read.
            read = {k: name(solution_of(fields[k])) for k in keys}
            check(read == {k: answers[k] for k in keys}, f"the solutions read {read}")
            check(name(points) == str(exercise_points[0]),
                  f"the points read '{name(points)}', not '{exercise_points[0]}'")
            check(name(maximum) == str(exercise_number), f"the maximum reads '{name(maximum)}'")
            scored = points_said(exercise_points[0], exercise_number)
            if som_right_at_the_end:
                expect_said(mark, f"Alles goed. {scored}")
            else:
                expect_said(mark, f"Niet alles goed. Fout: de uitkomst, juist is {answers['Som']}. {scored}")

            # On to the next exercise, with the OK button's own action.
            mark = now()
            act(ok_button, "Press")
            poll(lambda: name(number) == str(exercise_number + 1), f"exercise number {exercise_number + 1}")
            poll(lambda: name(maximum) == str(exercise_number + 1), f"maximum {exercise_number + 1}")
            # The focus stays in the result field; the window says the new
            # exercise.
            expect_said(mark, f"Oefening {exercise_number + 1}: {description(panel)}")
            opening = f"Oefening {exercise_number + 1}: {description(panel)}"
            seen = verdicts(shown_fields())
            check(seen == {k: opening if k == "Som" else "" for k in seen}, f"a new exercise says {seen}")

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
        poll(lambda: description(panel) == spoken(t2, op, t1), "the swapped exercise")
        expect_said(mark, f"Oefening {name(number)}: {spoken(t2, op, t1)}")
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
        poll(lambda: description(panel) == spoken(t1, op, t2), "the exercise swapped back")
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

        # The info panel opens from the portrait and closes with its button,
        # which readers are told of as it appears on the panel.
        mark = now()
        act(portrait, "Press")
        poll(lambda: showing(info_close), "the info panel")
        told_shown(mark, info_close, True)
        act(info_close, "Press")
        poll(lambda: not showing(info_close), "the info panel to close")

        # STOP ends the program.
        act(stop, "Press")
        try:
            status = app.wait(WAIT)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs after STOP")
        check(status == 0, f"the program ended with status {status}")
        log("STOP ended the program")
        with open(desktop.path("rekenbrug.log"), errors="replace") as f:
            warnings = [line for line in f if "accessibility bus" in line]
        check(not warnings, f"the program warned: {warnings}")

        kinds = sorted({e[0] for e in events})
        log(f"{len(events)} events heard: {', '.join(kinds)}")

        # --- Locked -------------------------------------------------------------

        # Locked, the settings bar reads as before, but a reader can no more
        # work it than the mouse can: the choices offer no action, the limit
        # boxes no editing, and what a reader tries all the same, the first
        # action of a choice (its toggle until now) and a new text for a
        # limit, changes nothing.
        app = desktop.start_program(program, "--vergrendeld")
        window = poll(lambda: running() or find_window(), f"the locked window '{TITLE}'", timeout=START)
        panel = poll(lambda: next((o for o in everything(window)
                                   if o.getRoleName() == "panel" and o.name == "Oefening"), None),
                     "the exercise panel of the locked window")
        poll(lambda: description(panel), "the first exercise of the locked window")
        number = described("label", "Dit is het nummer van de oefening in een reeks oefeningen.")
        subtract = named("radio button", "Bewerking: aftrekken")
        tens = named("check box", "Term 1 alleen tientallen")
        limit = named("text", "Term 1 kleiner dan")

        def seen():
            return {"aftrekken": fresh(subtract).getState().contains(pyatspi.STATE_CHECKED),
                    "tientallen": fresh(tens).getState().contains(pyatspi.STATE_CHECKED),
                    "grens": fresh(limit).queryText().getText(0, -1),
                    "oefening": (name(number), description(panel))}

        before = seen()
        check(before["grens"] == "10", f"the locked limit box reads '{before['grens']}'")
        from gi.repository import Atspi
        for choice in (subtract, tens):
            actions = fresh(choice).queryAction()
            check(actions.nActions == 0, f"the locked '{choice.name}' offers {actions.nActions} actions")
            try:
                Atspi.Action.do_action(choice, 0)
            except GLib.Error as refused:
                log(f"action on the locked '{choice.name}' refused: {refused.message}")
        check(not fresh(limit).getState().contains(pyatspi.STATE_EDITABLE), "the locked limit box is editable")
        try:
            Atspi.EditableText.set_text_contents(limit, "50")
        except GLib.Error as refused:
            log(f"editing the locked limit box refused: {refused.message}")
        # Longer than Qt's animated click, and the new exercise it would make.
        time.sleep(1)
        after = seen()
        check(after == before, f"a reader changed the locked settings bar: {before} became {after}")
        log("the locked settings bar stays as it was")


if __name__ == "__main__":
    run(main, __doc__,
        "read, answered, checked, finished and went on through the accessibility bus")
