#!/usr/bin/env python3
"""Ctrl-C at each kind of screen a student meets, in a real terminal: the
program ends and leaves the terminal as it was (tty modes, cursor, main
screen, cursor keys), and the student's files stay whole. Each case starts
the installed trainer on a student handed over by the report program and
goes to its screen by the keys a student presses."""

import os

from kestrave_install import CLEAR_SETTINGS, GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import hand_over
from screen_ways import WAYS, from_file_open
from tmux_harness import TmuxSession

STUDENT = (b'"KIM LEE","07/04/85","00/00/00","00/00/00","00/00/00","00/00/00","00/00/00","00/00/00",'
           b"1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1\r\n\x1a")
# Each kind of screen: the way to it from the menu bar, and the text it
# shows when Ctrl-C comes. The printer "file" is a folder, so that a
# printout gives the error screen.
SCREENS = [(name, WAYS[name]) for name in (
    "the menu bar", "a pull-down menu", "a field", "a drill stage", "the moving dot", "a window reading")] + [
    ("the error screen", WAYS["a printout"] + [("AN ERROR HAS OCCURRED ON A I/O DEVICE OPERATION.", [])]),
    ("the report program", WAYS["the report program"] + [(None, ["=R"]), ("* THE KESTRAVE PROGRESS REPORT *", [])]),
]


def handed_over_student(inst: Installed) -> None:
    hand_over(inst.drive_b, "KIM", STUDENT)


def at_screens(inst: Installed, screens: list) -> None:
    for name, way in screens:
        handed_over_student(inst)
        with inst.trainer(KESTRAVE_PRINTER=inst.root) as t:
            from_file_open(t, lambda *names: t.send_keys(*names, gap_s=GAP_S), way)
            try:
                leave_with_ctrl_c(t)
            except AssertionError as error:
                raise AssertionError(f"Ctrl-C at {name}: {error}") from None
        with open(os.path.join(inst.drive_b, "KIM"), "rb") as f:
            assert f.read() == STUDENT, f"Ctrl-C at {name}: the student file changed"


def too_small(inst: Installed) -> None:
    """The window too small for the screen, waiting to grow."""
    with TmuxSession([inst.kvtrain], env=inst.env(), unset=CLEAR_SETTINGS, size=(60, 20)) as t:
        t.wait_for("Please make this window larger:")
        leave_with_ctrl_c(t)


# Two parts that run side by side: the first five screens and a window too
# small, then the other three.
PARTS = {"menus_field_stage_dot": lambda inst: (at_screens(inst, SCREENS[:5]), too_small(inst)),
         "window_error_report": lambda inst: at_screens(inst, SCREENS[5:])}


if __name__ == "__main__":
    run_terminal_test("Ctrl-C at each kind of screen in tmux", PARTS)
