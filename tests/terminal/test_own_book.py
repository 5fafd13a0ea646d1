#!/usr/bin/env python3
"""A student's own book read on the screen with no quiz: kvdisk add-book and
next make the book's first part into reading 5 of a new drive A, the
installed trainer asks for no quiz, shows the part in the window, ends in
the comprehension self-rating, and F2 stores a record marked as
self-rated (SR); the report program's table shows it."""

import os
import subprocess

from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import back_to_the_trainer, open_new_student, start_on_computer, to_the_report_program

MENU = "<Enter> ENTER PULL-DOWN MENU SELECTION"

BOOK = ("# The Harbour\n"
        "\n"
        "The boats came in with the tide, and the gulls waited on the old\n"
        "stone wall. Nobody on the quay was in a hurry that morning.\n"
        "\n"
        "```\n"
        "code that is not read\n"
        "```\n"
        "\n"
        "By noon the nets were dry and the [market](https://example.org) was empty.\n")


def kvdisk(inst: Installed, *args: str) -> subprocess.CompletedProcess:
    return subprocess.run([os.path.join(inst.prefix, "bin", "kvdisk"), *args], env=inst.env(),
                          capture_output=True, text=True, check=False)


def check(inst: Installed) -> None:
    book = os.path.join(inst.root, "harbour.md")
    with open(book, "w", encoding="utf-8") as f:
        f.write(BOOK)
    disk = os.path.join(inst.root, "my-drive-a")
    added = kvdisk(inst, "add-book", "--disk", disk, "--words", "50-600", book)
    assert added.returncode == 0, added
    made = kvdisk(inst, "next", "--disk", disk, "--number", "5", "--no-quiz")
    assert made.returncode == 0, made
    assert made.stdout.startswith("r5: 39 words, 7 screen lines, no quiz;"), made.stdout
    assert not os.path.exists(os.path.join(disk, "q5-1")), os.listdir(disk)

    with inst.trainer(KESTRAVE_DRIVE_A=disk) as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        open_new_student(t, keys, "ANA DIAZ")
        # READING > On Computer, reading 5: no quiz question.
        start_on_computer(t, keys, "5")
        # The window shows the part's lines; at 4000 a minute they pass at once.
        t.wait_for("ENTER YOUR RATING FOR STATEMENT NUMBER 1?(1-10)", timeout=30)
        assert "1) I was tangled up and had to start over again." in t.row(6), t.capture()
        for statement, rating in enumerate(["1", "1", "1", "10", "10"], start=1):
            t.wait_for(f"ENTER YOUR RATING FOR STATEMENT NUMBER {statement}?(1-10)")
            t.type_text(rating)
            keys("Enter")
        t.wait_for("WOULD YOU LIKE TO MAKE ANY CHANGES?(Y/N)")
        keys("N")
        screen = t.wait_for("<F2> STORE INFORMATION  <F6> PRINT PAGE")
        assert "* READING AND COMPREHENSION REPORT FOR READING 5 USING SELF RATING *" in t.row(4), screen
        assert "SELF RATING :   100%" in t.row(21), screen
        assert "NUMBER CORRECT" not in screen, screen
        keys("F2")
        t.wait_for(MENU, timeout=20)
        with open(os.path.join(inst.drive_b, "ANA.DAT"), "rb") as f:
            record = f.read().decode("ascii")
        assert record == "07/04/85C   5400040004000SR 100", record

        # The report program's table shows it as it shows the others.
        keys("Left", "Left", "Left")
        to_the_report_program(t, keys)
        keys("R")
        t.wait_for("* THE KESTRAVE PROGRESS REPORT *")
        row = t.row(9)[1:79].split()
        assert row == ["1", "07/04/85", "C", "5", "4000", "4000", "4000", "SR", "100"], (row, t.capture())
        back_to_the_trainer(t, keys)
        leave_with_ctrl_c(t)

    listed = kvdisk(inst, "books", "--disk", disk)
    assert listed.returncode == 0, listed
    assert listed.stdout == f"1  {book}\n   The Harbour, 0%: reading 5 holds the current part, the last\n", listed.stdout


if __name__ == "__main__":
    run_terminal_test("an own book read on the screen with no quiz, self-rated and stored, in tmux", check)
