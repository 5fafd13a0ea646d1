#!/usr/bin/env python3
"""How the data disk is used in a real terminal: two trainer windows on one
drive B, each with JO SMITH open, storing a reading within a second of each
other keep both records; the report program on a one-drive machine shows
the row the trainer stored there; and a new user who starts kvrept before
ever using the trainer reaches the trainer from its error screen."""

import os
import shutil
import time

from kestrave_install import CLEAR_SETTINGS, GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from test_crash_safety import HANDED_BACK, STUDENT, store_once, student_count
from tmux_harness import TmuxSession

MENU_BAR = "<Enter> ENTER PULL-DOWN MENU SELECTION"
FILE_OPEN = "THE FILE IS OPEN. PRESS THE ENTER KEY TO CONTINUE."
QUESTION = "DO YOU WANT A REPORT OR A GRAPHIC REPRESENTATION?(R/G)"
RETURN_QUESTION = "DO YOU REALLY WANT TO RETURN TO THE MENU?(Y/N)"
PROGRAM_DISK = "INSERT THE PROGRAM DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY"
RECORD = 31


def put_jo_smith(folder: str, handoff: bytes = HANDED_BACK) -> None:
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "KVRXD"), "wb") as f:
        f.write(handoff)
    with open(os.path.join(folder, "JO-"), "wb") as f:
        f.write(STUDENT)


def read(folder: str, name: str) -> bytes:
    with open(os.path.join(folder, name), "rb") as f:
        return f.read()


def two_windows(inst: Installed) -> None:
    put_jo_smith(inst.drive_b)
    with inst.trainer() as first:
        first.wait_for(FILE_OPEN)
        # The second window takes JO SMITH over from the same disk.
        with open(os.path.join(inst.drive_b, "KVRXD"), "wb") as f:
            f.write(HANDED_BACK)
        with inst.trainer() as second:
            second.wait_for(FILE_OPEN)
            for t in (first, second):
                t.send_keys("Enter", gap_s=GAP_S)
                store_once(t, first=True)
            first.send_keys("F2")
            time.sleep(0.3)
            second.send_keys("F2")
            for t in (first, second):
                t.wait_for(MENU_BAR)
            records = read(inst.drive_b, "JO-.DAT")
            assert len(records) == 2 * RECORD, records
            assert records[8:13] == b"O   1" and records[RECORD + 8:RECORD + 13] == b"O   2", records
            student = read(inst.drive_b, "JO-")
            assert student_count(student) == 2, student
            assert student.endswith(b",3,1,1,1\r\n\x1a"), student  # the other-reading counter
            leave_with_ctrl_c(second)
        leave_with_ctrl_c(first)


def one_drive_report(inst: Installed) -> None:
    for name in os.listdir(inst.drive_b):
        os.remove(os.path.join(inst.drive_b, name))
    put_jo_smith(inst.drive_b, b'"DATA"\r\n"JO-"\r\n\x1a')
    with inst.trainer(KESTRAVE_DRIVES="1") as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        t.wait_for("INSERT YOUR K/S DATA DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY")
        keys("Enter")
        t.wait_for(FILE_OPEN)
        keys("Enter")
        store_once(t, first=True)
        keys("F2")
        t.wait_for("INSERT YOUR K/S DATA DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY")
        keys("Enter")
        t.wait_for(MENU_BAR)
        stored = read(inst.drive_b, "JO-.DAT")
        assert len(stored) == RECORD, stored

        # FUNCTIONS > Progress Report: the data disk, the program disk, then
        # the report program's own data-disk prompt.
        keys("Left", "Left", "Left", "Enter", "Down", "Down", "Enter")
        t.wait_for("INSERT YOUR K/S DATA DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY")
        keys("Enter")
        t.wait_for(PROGRAM_DISK)
        keys("Enter")
        t.wait_for("* THE KESTRAVE *")
        t.wait_for("INSERT YOUR K/S DATA DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY")
        keys("Enter")
        t.wait_for(QUESTION)
        keys("R")
        t.wait_for("* THE KESTRAVE PROGRESS REPORT *")
        row = t.row(9)[1:79].split()
        assert row[:4] == ["1", stored[:8].decode(), "O", "1"], (row, stored)
        assert row[5] == stored[17:21].decode().strip(), (row, stored)
        leave_with_ctrl_c(t)


def new_user_report_program(inst: Installed) -> None:
    shutil.rmtree(inst.drive_b)  # no data disk made yet
    kvrept = os.path.join(inst.prefix, "bin", "kvrept")
    with TmuxSession([kvrept], env=inst.env(), unset=CLEAR_SETTINGS, size=(80, 25)) as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        t.wait_for("INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY")
        keys("Enter")
        t.wait_for("CORRECT THE CONDITION MENTIONED BELOW AND PRESS THE ENTER KEY TO CONTINUE")
        keys("Enter")
        t.wait_for(RETURN_QUESTION)
        keys("N")  # the disk is asked for again
        t.wait_for("INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY")
        keys("Enter")
        t.wait_for("CORRECT THE CONDITION MENTIONED BELOW AND PRESS THE ENTER KEY TO CONTINUE")
        keys("Enter")
        t.wait_for(RETURN_QUESTION)
        keys("Y")
        t.wait_for(PROGRAM_DISK)
        keys("Enter")
        t.wait_for("PLEASE ENTER TODAY'S DATE?(MM/DD/YY)")
        leave_with_ctrl_c(t)


def check(inst: Installed) -> None:
    two_windows(inst)
    one_drive_report(inst)
    new_user_report_program(inst)


if __name__ == "__main__":
    run_terminal_test("the data disk in two windows, on one drive, and new", check)
