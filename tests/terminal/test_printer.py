#!/usr/bin/env python3
"""The printer in a real terminal: General Information's screen printout
lands in the file KESTRAVE_PRINTER names as UTF-8 text, character for
character as the screen shows it (a student JOSE PEREZ with his accents);
a printer file that cannot be written gives the error screen, and the
trainer goes on."""

import os

from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import hand_over
from tmux_harness import TmuxSession

# The name as the PC's character set holds it: 0x90 is an E with an acute.
STUDENT = (b'"JOS\x90 P\x90REZ","07/04/85","00/00/00","00/00/00","00/00/00","00/00/00","00/00/00","00/00/00",'
           b"1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1\r\n\x1a")


def handed_over_student(inst: Installed) -> None:
    hand_over(inst.drive_b, "KIM", STUDENT)


def print_general_information(t: TmuxSession) -> None:
    t.wait_for("THE FILE IS OPEN. PRESS THE ENTER KEY TO CONTINUE.")
    t.send_keys("Enter")
    t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")
    t.send_keys("Enter", "Down", "Enter", gap_s=GAP_S)
    t.wait_for("* GENERAL INFORMATION *")
    t.send_keys("F6")
    t.wait_for("MAKE SURE YOUR PRINTER AND PAPER ARE PROPERLY SET UP AND PRESS THE ENTER KEY?")
    t.send_keys("Enter")


def check(inst: Installed) -> None:
    printer_file = os.path.join(inst.root, "lpt1.txt")
    handed_over_student(inst)
    with inst.trainer(KESTRAVE_PRINTER=printer_file) as t:
        print_general_information(t)
        t.wait_for("USE THE COMMAND KEYS SHOWN BELOW")
        screen = [t.row(r) for r in range(3, 25)]
        leave_with_ctrl_c(t)
    with open(printer_file, "rb") as f:
        job = f.read()
    text = job.decode("utf-8")  # UTF-8 throughout, not the PC's code page
    assert "JOS\u00c9 P\u00c9REZ" in text, text
    lines = text.split("\r\n")
    assert lines[-1] == "" and len(lines) == 24, lines
    assert all(len(line) == 80 for line in lines[:-1]), [len(line) for line in lines]
    assert lines[0] == "*" * 80 and lines[22] == "*" * 80, lines[0]
    assert lines[1][27:50] == "* GENERAL INFORMATION *", lines[1]
    # Every text of the screen prints as it stands there.
    for printed, shown in zip(lines[1:22], screen[1:]):
        assert printed[1:79] == shown[1:79], (printed, shown)

    # A printer "file" that is a folder cannot be written.
    handed_over_student(inst)
    with inst.trainer(KESTRAVE_PRINTER=inst.root) as t:
        print_general_information(t)
        t.wait_for("AN ERROR HAS OCCURRED ON A I/O DEVICE OPERATION.")
        t.send_keys("Enter")
        t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")
        leave_with_ctrl_c(t)


if __name__ == "__main__":
    run_terminal_test("printer in tmux", check)
