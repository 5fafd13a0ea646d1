#!/usr/bin/env python3
"""The terminal changes under a running exercise: resized larger and then too
small in the middle of a window reading and of the moving dot, each goes on
from where it was and the screen comes back whole; the terminal closed (its
pane killed) in the middle of them ends the trainer as SIGHUP does, with
nothing on the data disk changed and no temporary file left."""

import os
import re
import time

from kestrave_install import CLEAR_SETTINGS, GAP_S, Installed, run_terminal_test
from tmux_harness import TmuxSession, wait_until
from test_signals import put_handed_back_student

DOT = "\u2588"
MENU_BAR = "<Enter> ENTER PULL-DOWN MENU SELECTION"
DISK_A = os.path.join("share", "kestrave", "disk-a")


def reading_lines(inst: Installed, name: str) -> list:
    """The lines of a reading file as the window shows them."""
    with open(os.path.join(inst.prefix, DISK_A, name), "rb") as f:
        text = f.read().decode("latin-1")
    return [line.replace("~", ",").strip() for line in re.findall(r'"([^"\r\n]*)"', text)]


def shown_line(t: TmuxSession, lines: list) -> int:
    """The number of the reading's line the window shows, or -1."""
    screen = t.capture()
    found = [i for i, line in enumerate(lines) if len(line) > 20 and line in screen]
    return found[0] if found else -1


def dot_at(t: TmuxSession):
    """Where the moving dot stands, as (row, column), or None."""
    for row in range(1, 26):
        col = t.row(row).find(DOT)
        if col >= 0:
            return row, col
    return None


def start_window_reading(t: TmuxSession, keys) -> None:
    keys("Right", "Right", "Right", "Enter", "Enter")  # READING > On Computer
    for field, text in (("ENTER THE NUMBER OF THE READING YOU HAVE SELECTED?(1-10)", "1"),
                        ("ENTER THE QUIZ NUMBER YOU HAVE SELECTED?(1/2)", "1")):
        t.wait_for(field)
        t.type_text(text)
        keys("Enter")
    t.wait_for("INSERT THE READINGS/SKILLS DISK")
    keys("Enter")
    t.wait_for("DO YOU WANT TO READ USING A WINDOW OR A FULL PAGE OF TEXT?(W/F)")
    t.type_text("W")
    t.wait_for("ENTER THE READING SPEED YOU WOULD LIKE TO START AT?(100-4000)")
    t.type_text("600")
    keys("Enter")
    t.wait_for("PRESS ANY KEY TO BEGIN THE COUNTDOWN")
    keys("Space")
    t.wait_for("SPEED: 600  Words Per Minute", timeout=15)


def start_the_dot(t: TmuxSession, keys) -> None:
    keys("Right", "Enter", "Down", "Down", "Down", "Enter")  # SKILLS > Eye Exercises
    t.wait_for("CHOOSE ONE OF THE EXERCISES SHOWN BELOW?(1-3)")
    t.type_text("1")
    t.wait_for("ENTER A READING SPEED FOR THE MOVING DOT?(100-4000)")
    t.type_text("300")
    keys("Enter")
    t.wait_for("PRESS ANY KEY TO START THE DOT MOVING")
    keys("Enter")
    t.wait_for("WATCH THE MOVING DOT!!!")


def whole_screen(t: TmuxSession, what: str) -> None:
    """The trainer's screen shown again in full: no size request, the frame
    and the key-help line in place. Waited for whole: right after a resize
    the pane holds the old screen, moved, until the trainer draws anew."""

    def whole() -> bool:
        screen = t.capture()
        rows = screen.split("\n") + [""] * 25
        return ("Please make" not in screen and rows[24].strip() and (rows[0].startswith("\u2584") or rows[0].strip())
                and ("WATCH THE MOVING DOT" in screen or "SPEED:" in screen))

    wait_until(whole, f"the screen back whole ({what})", t)
    assert t.row(1).startswith("\u2584") or t.row(1).strip(), f"{what}: row 1 {t.row(1)!r}\n{t.capture()}"
    assert "WATCH THE MOVING DOT" in t.capture() or "SPEED:" in t.capture(), f"{what}:\n{t.capture()}"


def window_goes_on(t: TmuxSession, inst: Installed) -> None:
    lines = reading_lines(inst, "r1")
    before = wait_until(lambda: shown_line(t, lines) >= 1 and shown_line(t, lines), "line 2", t)
    t.resize(100, 30)
    whole_screen(t, "window reading, larger")
    t.resize(60, 20)
    t.wait_for("Please make this window larger:")
    time.sleep(1.5)
    t.resize(80, 25)
    whole_screen(t, "window reading, back to 80 x 25")
    after = wait_until(lambda: shown_line(t, lines) >= 0 and shown_line(t, lines) + 1, "a line", t) - 1
    assert after >= before, f"the window went back from line {before + 1} to line {after + 1}"


def dot_goes_on(t: TmuxSession, inst: Installed) -> None:
    first = wait_until(lambda: dot_at(t), "the dot", t)
    time.sleep(0.5)
    before = wait_until(lambda: dot_at(t), "the dot", t)
    assert before > first, f"the dot does not move: {first} {before}"
    t.resize(100, 30)
    whole_screen(t, "dot, larger")
    t.resize(60, 20)
    t.wait_for("Please make this window larger:")
    time.sleep(1.0)
    t.resize(80, 25)
    whole_screen(t, "dot, back to 80 x 25")
    after = wait_until(lambda: dot_at(t), "the dot", t)
    assert after >= before, f"the dot went back from {before} to {after}"


def resized(inst: Installed) -> None:
    for start, goes_on in ((start_window_reading, window_goes_on), (start_the_dot, dot_goes_on)):
        put_handed_back_student(inst)
        with inst.trainer() as t:
            def keys(*names):
                t.send_keys(*names, gap_s=GAP_S)

            t.wait_for("THE FILE IS OPEN. PRESS THE ENTER KEY TO CONTINUE.")
            keys("Enter")
            t.wait_for(MENU_BAR)
            start(t, keys)
            goes_on(t, inst)
            t.send_keys("C-c")
            t.wait_exit()
            t.assert_restored()


def closed(inst: Installed) -> None:
    """The pane killed: its shell and the trainer get SIGHUP; the shell
    stays to write the trainer's exit status."""
    for start in (start_window_reading, start_the_dot):
        put_handed_back_student(inst)
        before = {n: open(os.path.join(inst.drive_b, n), "rb").read() for n in ("JO-",)}
        status = os.path.join(inst.root, "closed-status")
        if os.path.exists(status):
            os.remove(status)
        command = ["sh", "-c", 'trap "true" HUP; "$0"; echo $? > "$1"', inst.kvtrain, status]
        with TmuxSession(command, env=inst.env(), unset=CLEAR_SETTINGS, size=(80, 25)) as t:
            def keys(*names):
                t.send_keys(*names, gap_s=GAP_S)

            t.wait_for("THE FILE IS OPEN. PRESS THE ENTER KEY TO CONTINUE.")
            keys("Enter")
            t.wait_for(MENU_BAR)
            start(t, keys)
            t.tmux("kill-pane", "-t", "main", check=False)
            deadline = time.monotonic() + 10
            while not os.path.exists(status):
                assert time.monotonic() < deadline, f"{start.__name__}: the trainer did not end"
                time.sleep(0.02)
        time.sleep(0.05)
        with open(status) as f:
            code = f.read().strip()
        assert code == "129", f"{start.__name__}: exit status {code} after the terminal closed"
        for name, bytes_before in before.items():
            with open(os.path.join(inst.drive_b, name), "rb") as f:
                assert f.read() == bytes_before, f"{start.__name__}: {name} changed"
        assert not [n for n in os.listdir(inst.drive_b) if n.startswith(".")], os.listdir(inst.drive_b)


if __name__ == "__main__":
    run_terminal_test("terminal changes in tmux", {"resized": resized, "closed": closed})
