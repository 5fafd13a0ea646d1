#!/usr/bin/env python3
"""Ctrl-C at each kind of screen a student meets, in a real terminal: the
program ends and leaves the terminal as it was (tty modes, cursor, main
screen, cursor keys), and the student's files stay whole. Each case starts
the installed trainer on a student handed over by the report program and
goes to its screen by the keys a student presses."""

import os
import time

from kestrave_install import CLEAR_SETTINGS, GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import hand_over
from tmux_harness import TmuxSession

STUDENT = (b'"KIM LEE","07/04/85","00/00/00","00/00/00","00/00/00","00/00/00","00/00/00","00/00/00",'
           b"1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1\r\n\x1a")
OPEN = ("THE FILE IS OPEN. PRESS THE ENTER KEY TO CONTINUE.", ["Enter"])
MENU = "<Enter> ENTER PULL-DOWN MENU SELECTION"

# Each kind of screen: the way to it, as (text to wait for, keys to press
# then) steps, and the text it shows when Ctrl-C comes. A key "=TEXT" is
# typed as text.
SCREENS = [
    ("the menu bar", [OPEN], MENU),
    ("a pull-down menu", [OPEN, (MENU, ["Enter"])], "<Esc> MENU  <Enter> ENTER MENU OPTION"),
    ("a field on the prompt line",
     [OPEN, (MENU, ["Enter", "Enter"]), ("DO YOU REALLY WANT TO OPEN A FILE?(Y/N)", ["=Y"]),
      ("INSERT YOUR K/S DATA DISK", ["Enter"])], "ENTER YOUR NAME?"),
    ("a running drill stage",
     [OPEN, (MENU, ["Right", "Right", "Enter", "Enter"]), ("<F3> START  <F4> STOP  <F5> PAUSE", ["F3"])],
     "CLOCK    : 00 MIN  01 SEC"),
    ("the moving dot",
     [OPEN, (MENU, ["Right", "Enter", "Down", "Down", "Down", "Enter"]),
      ("CHOOSE ONE OF THE EXERCISES SHOWN BELOW?(1-3)", ["=1"]),
      ("ENTER A READING SPEED FOR THE MOVING DOT?(100-4000)", ["=100", "Enter"]),
      ("PRESS ANY KEY TO START THE DOT MOVING", ["Enter"])], "WATCH THE MOVING DOT!!!"),
    ("the reading window",
     [OPEN, (MENU, ["Right", "Right", "Right", "Enter", "Enter"]),
      ("ENTER THE NUMBER OF THE READING YOU HAVE SELECTED?(1-10)", ["=1", "Enter"]),
      ("ENTER THE QUIZ NUMBER YOU HAVE SELECTED?(1/2)", ["=1", "Enter"]),
      ("INSERT THE READINGS/SKILLS DISK IN DISK DRIVE A AND PRESS THE ENTER KEY", ["Enter"]),
      ("DO YOU WANT TO READ USING A WINDOW OR A FULL PAGE OF TEXT?(W/F)", ["=W"]),
      ("ENTER THE READING SPEED YOU WOULD LIKE TO START AT?(100-4000)", ["=100", "Enter"]),
      ("PRESS ANY KEY TO BEGIN THE COUNTDOWN", ["=x"])], "<F3> FASTER  <F4> SLOWER  <F5> PAUSE"),
    ("the error screen",
     [OPEN, (MENU, ["Enter", "Down", "Enter"]), ("USE THE COMMAND KEYS SHOWN BELOW", ["F6"]),
      ("MAKE SURE YOUR PRINTER AND PAPER ARE PROPERLY SET UP AND PRESS THE ENTER KEY?", ["Enter"])],
     "AN ERROR HAS OCCURRED ON A I/O DEVICE OPERATION."),
    ("the report program",
     [OPEN, (MENU, ["Enter", "Down", "Down", "Enter"]),
      ("INSERT THE PROGRAM DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY", ["Enter"]),
      ("INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY", ["Enter"]),
      ("DO YOU WANT A REPORT OR A GRAPHIC REPRESENTATION?(R/G)", ["=R"])], "* THE KESTRAVE PROGRESS REPORT *"),
]


def handed_over_student(inst: Installed) -> None:
    hand_over(inst.drive_b, "KIM", STUDENT)


def at_screens(inst: Installed, screens: list) -> None:
    # The printer "file" is a folder, so that printing gives the error screen.
    for name, steps, shown in screens:
        handed_over_student(inst)
        with inst.trainer(KESTRAVE_PRINTER=inst.root) as t:
            for text, keys in steps:
                t.wait_for(text)
                for key in keys:
                    if key.startswith("="):
                        t.type_text(key[1:])
                    else:
                        t.send_keys(key)
                    # Waits that empty the type-ahead: a hand's time between keys.
                    time.sleep(GAP_S)
            t.wait_for(shown)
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
