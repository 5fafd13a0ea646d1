#!/usr/bin/env python3
"""A new user in a real terminal: initialises a data disk, opens it, looks
at General Information, changes the goals, prints the screen into the
default printer file and leaves with Esc; the printout shows the new goals
and the student file on drive B holds them."""

import os

from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import open_new_student


def check(inst: Installed) -> None:
    with inst.trainer() as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        # Today's date, FUNCTIONS > Initialize Data Disk and Open Data File.
        open_new_student(t, keys, "KIM LEE")

        # FUNCTIONS > General Information, F1 (the "~" key) and the goals.
        keys("Enter", "Down", "Enter")
        t.wait_for("* GENERAL INFORMATION *")
        t.wait_for("NAME: KIM LEE")
        t.type_text("~")
        t.wait_for("ENTER THE NEW GOAL DATE?")
        t.type_text("12/1/85")
        keys("Enter")
        t.wait_for("ENTER THE NEW GOAL SPEED?")
        t.type_text("450")
        keys("Enter")
        t.wait_for("ENTER THE NEW GOAL COMPREHENSION?")
        t.type_text("85")
        keys("Enter")
        t.wait_for("USE THE COMMAND KEYS SHOWN BELOW")
        assert "GOAL SPEED:  450 Words Per Minute" in t.row(15), t.row(15)
        goals = [t.row(r)[1:79] for r in range(4, 25) if "GOAL" in t.row(r)]

        # F6 prints the screen with the new goals into the default printer file.
        keys("F6")
        t.wait_for("MAKE SURE YOUR PRINTER AND PAPER ARE PROPERLY SET UP AND PRESS THE ENTER KEY?")
        keys("Enter")
        t.wait_for("USE THE COMMAND KEYS SHOWN BELOW")
        with open(os.path.join(inst.home, ".local", "share", "kestrave", "lpt1.txt"), "rb") as f:
            printed = [line[1:79].decode("ascii") for line in f.read().split(b"\r\n")]
        assert len(goals) >= 3 and all(goal in printed for goal in goals), (goals, printed)
        assert any("GOAL DATE" in line and "12/01/85" in line for line in printed), printed
        keys("Escape")
        t.wait_for("INSERT YOUR K/S DATA DISK")
        keys("Enter")
        t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")

        with open(os.path.join(inst.drive_b, "KIM"), "rb") as f:
            student = f.read()
        assert student.startswith(b'"KIM LEE","07/04/85","00/00/00","12/01/85",'), student
        assert b",1,0,0,450,0,0,0,0,0,0,85,0," in student, student
        assert student.endswith(b"\r\n\x1a"), student
        leave_with_ctrl_c(t)


if __name__ == "__main__":
    run_terminal_test("new student in tmux", check)
