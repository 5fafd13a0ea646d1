#!/usr/bin/env python3
"""The report program in a real terminal: a new student's empty table and
empty graph reached from the trainer, and back to the trainer on the same
student with the date kept; then a data disk of 51 records paged, the full
table and the graph page printed to the printer file."""

import os
import subprocess

from kestrave_install import CLEAR_SETTINGS, GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import back_to_the_trainer, open_new_student, to_the_report_program
from tmux_harness import TmuxSession

MENU = "<Enter> ENTER PULL-DOWN MENU SELECTION"
QUESTION = "DO YOU WANT A REPORT OR A GRAPHIC REPRESENTATION?(R/G)"
RETURN_QUESTION = "DO YOU REALLY WANT TO RETURN TO THE MENU?(Y/N)"
COMMAND_KEYS = "USE THE COMMAND KEYS SHOWN BELOW"
LEGEND = "REPRESENTS THE READING RATE"
BARS = ("\u2588", "\u2592")


def blank(text: str) -> bool:
    return text.strip() == ""


def check_empty_views(t, keys) -> None:
    """The table and the graph of a student with no records."""
    keys("R")
    t.wait_for("* THE KESTRAVE PROGRESS REPORT *")
    t.wait_for(COMMAND_KEYS)
    assert "NAME: ANN POE" in t.row(5), t.capture()
    for row in range(9, 24):
        assert blank(t.row(row)[1:79]), t.capture()
    keys("Escape")
    t.wait_for(RETURN_QUESTION)
    keys("N")
    t.wait_for(QUESTION)
    keys("G")
    t.wait_for("ENTER YOUR GRAPH RANGE HIGH VALUE?(100-9999)")
    assert t.row(2)[47:52] == "  100", t.capture()
    keys("Enter")
    t.wait_for("DO YOU WANT THE GRAPH IN COLOR OR BLACK/WHITE?(C/B)")
    keys("C")
    t.wait_for(LEGEND)
    t.wait_for("EXERCISES 1-35 *")
    assert t.row(22)[3:6] == "E #", t.capture()
    assert t.row(21)[9:79] == "_" * 70, t.capture()
    for row in range(6, 22):
        assert not any(bar in t.row(row) for bar in BARS), t.capture()


def program_names(t) -> list:
    """The names ps gives the programs running in the pane."""
    ps = subprocess.run(["ps", "-o", "comm=", "--ppid", t.pane("#{pane_pid}")], capture_output=True, text=True)
    return ps.stdout.split()


def new_student_through_the_report(inst: Installed) -> None:
    # Started by the program disk's name for it; ps names it kvtrain all the same.
    disk_link = os.path.join(inst.prefix, "share", "kestrave", "disk-a", "KVTRAIN.EXE")
    with TmuxSession([disk_link], env=inst.env(), unset=CLEAR_SETTINGS, size=(80, 25)) as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        open_new_student(t, keys, "ANN POE")
        assert program_names(t) == ["kvtrain"], program_names(t)
        # FUNCTIONS > Progress Report.
        to_the_report_program(t, keys)
        assert program_names(t) == ["kvrept"], program_names(t)
        check_empty_views(t, keys)
        assert not [n for n in os.listdir(inst.drive_b) if n.lower().endswith(".dat")], os.listdir(inst.drive_b)

        # Leaving: the trainer takes the same student over, with no date prompt.
        def taken_over():
            assert program_names(t) == ["kvtrain"], program_names(t)
            assert "TODAY'S DATE" not in t.capture(), t.capture()

        back_to_the_trainer(t, keys, at_file_open=taken_over)
        keys("Enter", "Down", "Enter")
        t.wait_for("* GENERAL INFORMATION *")
        t.wait_for(COMMAND_KEYS)
        assert "ANN POE" in t.capture(), t.capture()
        assert t.row(5)[70:78] == "07-04-85", t.capture()
        leave_with_ctrl_c(t)


def record(i: int) -> bytes:
    return b"07-04-85" + b"C%4d" % i + b" 300 250 200 1  80"


def data_disk_of_51_records(inst: Installed) -> None:
    os.makedirs(inst.drive_b, exist_ok=True)
    with open(os.path.join(inst.drive_b, "KVRXD"), "wb") as f:
        f.write(b'"DATA"\r\n"b:KIM"\r\n\x1a')
    with open(os.path.join(inst.drive_b, "KIM"), "wb") as f:
        f.write(b'"KIM LEE","07/04/85","07/04/85","00/00/00","00/00/00","00/00/00","00/00/00","00/00/00",'
                b"52,250,250,0,0,0,0,0,80,80,0,0,0,0,0,0,0,0,1,1,1,1\r\n\x1a")
    with open(os.path.join(inst.drive_b, "KIM.DAT"), "wb") as f:
        f.write(b"".join(record(i) for i in range(1, 52)))


def printed_lines(path: str) -> list:
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    assert lines[-1] == b"", lines[-1]
    return lines[:-1]


def pages_and_printouts(inst: Installed) -> None:
    data_disk_of_51_records(inst)
    printer_file = os.path.join(inst.root, "lpt1.txt")
    kvrept = os.path.join(inst.prefix, "bin", "kvrept")
    with TmuxSession([kvrept], env=inst.env(KESTRAVE_PRINTER=printer_file), unset=CLEAR_SETTINGS,
                     size=(80, 25)) as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        t.wait_for("INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY")
        keys("Enter")
        t.wait_for(QUESTION)
        keys("R")
        t.wait_for(COMMAND_KEYS)
        assert t.row(9)[23:28] == "C   1" and t.row(23)[23:28] == "C  15", t.capture()
        for first in (16, 31, 46, 46):
            keys("Right")
            t.wait_for("C%4d" % first)
        assert t.row(14)[23:28] == "C  51" and blank(t.row(15)[1:79]), t.capture()

        keys("F6")
        t.wait_for("DO YOU WANT A PAGE REPORT OR FULL REPORT?(P/F)")
        keys("F")
        t.wait_for("DO YOU WANT TO ENTER A PRINTER COMMAND?(Y/N)")
        keys("N")
        t.wait_for("MAKE SURE YOUR PRINTER AND PAPER ARE PROPERLY SET UP AND PRESS THE ENTER KEY")
        keys("Enter")
        t.wait_for(COMMAND_KEYS)
        table = printed_lines(printer_file)
        assert len(table) == 134, len(table)
        assert table[9].startswith(b"    1   07-04-85     C   1") and table[75].startswith(b"   51"), table[75]
        assert table[129] == b" " * 35 + b"- 2 -", table[129]

        keys("Escape")
        t.wait_for(RETURN_QUESTION)
        keys("N")
        t.wait_for(QUESTION)
        keys("G")
        t.wait_for("ENTER YOUR GRAPH RANGE HIGH VALUE?(100-9999)")
        assert t.row(2)[47:52] == "  250", t.capture()
        keys("Enter")
        t.wait_for("DO YOU WANT THE GRAPH IN COLOR OR BLACK/WHITE?(C/B)")
        keys("B")
        t.wait_for(LEGEND)
        keys("F6")
        t.wait_for("DO YOU WANT A PAGE REPORT OR FULL REPORT?(P/F)")
        keys("P")
        t.wait_for("MAKE SURE YOUR PRINTER AND PAPER ARE PROPERLY SET UP AND PRESS THE ENTER KEY")
        keys("Enter")
        t.wait_for(LEGEND)
        page = printed_lines(printer_file)[134:]
        assert len(page) == 24, len(page)
        assert page[0] == b"*" * 80 and page[22] == b"*" * 80, page[0]
        assert b"EXERCISES 1-35 *" in page[1], page[1]
        assert page[18][9:11] == b"o:", page[18]  # screen row 21: the first exercise's bars
        assert page[23] == b"          o REPRESENTS THE READING RATE     : REPRESENTS COMPREHENSION", page[23]
        leave_with_ctrl_c(t)


def check(inst: Installed) -> None:
    new_student_through_the_report(inst)
    pages_and_printouts(inst)


if __name__ == "__main__":
    run_terminal_test("report program in tmux", check)
