#!/usr/bin/env python3
"""The installed trainer's menus in a real terminal: each pull-down opens
with Enter, the arrows and the number-pad digits move, Words is refused
without a student file, and EXIT > Return To The System ends the program
with the terminal restored."""


from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test


FIRST_ENTRIES = ["Open Data File", "Characters", "Push Down Drill", "On Computer", "Load Another Program"]


def check(inst: Installed) -> None:
    with inst.trainer() as t:
        t.wait_for("PLEASE ENTER TODAY'S DATE?(MM/DD/YY)")
        t.type_text("7/4/85")
        t.send_keys("Enter")
        t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")

        # Each menu opens under its title; arrows and digits move along the bar.
        for index, entry in enumerate(FIRST_ENTRIES):
            t.send_keys("Enter")
            t.wait_for(entry)
            t.wait_for("<Esc> MENU  <Enter> ENTER MENU OPTION")
            t.send_keys("Escape")
            t.wait_gone(entry)
            t.send_keys("Right" if index % 2 == 0 else "6")

        # Back to SKILLS with the left arrow and "4", then Words.
        t.send_keys("Left", "4", "4", gap_s=GAP_S)
        t.send_keys("Enter")
        t.wait_for("Characters")
        t.send_keys("2")
        t.send_keys("Enter")
        t.wait_for("PLEASE OPEN A DATA FILE!!!")
        t.wait_gone("PLEASE OPEN A DATA FILE!!!", timeout=15)

        # EXIT > Return To The System.
        t.send_keys("Right", "Right", "Right", "Enter", gap_s=GAP_S)
        t.wait_for("Return To The System")
        t.send_keys("Down", "Enter", gap_s=GAP_S)
        t.wait_for("DO YOU REALLY WANT TO RETURN TO THE OPERATING SYSTEM?(Y/N)")
        t.type_text("y")
        t.wait_for("INSERT THE DOS DISK INTO DISK DRIVE A AND THEN PRESS THE ENTER KEY.")
        t.send_keys("Enter")
        status = t.wait_exit()
        assert status == 0, status
        t.assert_restored()


if __name__ == "__main__":
    run_terminal_test("menus in tmux", check)
