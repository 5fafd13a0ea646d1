#!/usr/bin/env python3
"""Today's date in a real terminal: a date of this century at the date
prompt reaches the menu and General Information shows it; a year of four
digits, typed into each of the three date fields (today's date, the new
student's date, the goal date), is refused there, not cut to two; then the whole
chain trainer -> report program -> trainer, in which the date typed in the
trainer is the date the trainer has again when it comes back (not the
host's)."""

from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import (back_to_the_trainer, initialize_up_to_the_date, initialize_with_f2, open_data_file,
                         open_student, to_the_report_program)

MENU = "<Enter> ENTER PULL-DOWN MENU SELECTION"


def general_information_date(t, keys) -> str:
    """FUNCTIONS > General Information: the date it shows (row 5, column 71)."""
    keys("Enter", "Down", "Enter")
    t.wait_for("* GENERAL INFORMATION *")
    t.wait_for("USE THE COMMAND KEYS SHOWN BELOW")
    return t.row(5)[70:78]


def check(inst: Installed) -> None:
    with inst.trainer() as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        t.wait_for("PLEASE ENTER TODAY'S DATE?(MM/DD/YY)")
        t.type_text("12/23/2026")
        t.wait_for("(MM/DD/YY)  12/23/20")
        keys("Enter")
        # Refused: the prompt asks again, with an empty field.
        t.wait_for(r"PLEASE ENTER TODAY'S DATE\?\(MM/DD/YY\) +▌", regex=True)
        t.type_text("12/23/26")
        keys("Enter")
        t.wait_for(MENU)

        # FUNCTIONS > Initialize Data Disk: KIM LEE, on today's date.
        initialize_up_to_the_date(t, keys, "KIM LEE")
        t.type_text("12/23/2026")
        keys("Enter")
        # Refused: today's date stays (12/23/20 would be the year cut).
        t.wait_for("DATE    : 12/23/26  ")
        keys("F1")
        t.wait_for("ENTER YOUR NAME?")
        keys("Enter")  # the name stays
        t.wait_for("ENTER THE CURRENT DATE?")
        t.type_text("12/23/26")
        keys("Enter")
        t.wait_for("DATE    : 12/23/26")
        initialize_with_f2(t, keys)
        open_data_file(t, keys, "KIM LEE")

        date = general_information_date(t, keys)
        assert date == "12/23/26", t.capture()
        # F1 MODIFY GOALS: the goal date refuses the long year and asks again.
        keys("F1")
        t.wait_for("ENTER THE NEW GOAL DATE?")
        t.type_text("12/23/2026")
        keys("Enter")
        # The field again, on the goal date that stays, and the reason
        # beside it until the next key.
        t.wait_for("GOAL DATE: █0/00/00  TYPE THE YEAR IN TWO DIGITS")
        assert "ENTER THE NEW GOAL DATE?" in t.row(2), t.capture()
        t.type_text("1/31/27")
        keys("Enter")
        t.wait_for("ENTER THE NEW GOAL SPEED?")
        assert t.row(14)[31:80] == "GOAL DATE: 01/31/27" + " " * 29 + "▌", t.capture()
        leave_with_ctrl_c(t)

    with inst.trainer() as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        open_student(t, keys, "KIM LEE")

        # FUNCTIONS > Progress Report: the report program takes KIM LEE over.
        to_the_report_program(t, keys)
        # Back to the trainer, which takes the student over with the date.
        back_to_the_trainer(t, keys)

        date = general_information_date(t, keys)
        assert date == "07-04-85", t.capture()
        leave_with_ctrl_c(t)


if __name__ == "__main__":
    run_terminal_test("today's date and the date across the chain in tmux", check)
