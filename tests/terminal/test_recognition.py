#!/usr/bin/env python3
"""A new user in a real terminal runs the recognition drills of the bundled
program disk: Words list 1 through its ten exercises, then Characters list
7 typed as "07"; General Information and the student file on drive B then
hold the best averages the drills showed.

Two parts that run side by side: the words by a new student, and the
characters by the student as the words left the disk (the student file
written out below, as the trainer wrote it)."""

import os
import re
import time

from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import open_new_student, open_student, put_data_disk


def answers(inst: Installed, name: str) -> list:
    """The answer of each exercise of a bundled list: item 11 of each block."""
    with open(os.path.join(inst.prefix, "share", "kestrave", "disk-a", name), "rb") as f:
        text = f.read().decode("ascii").rstrip("\x1a")
    items = [line.strip() for line in text.splitlines() if line.strip()]
    return [items[13 * e + 10] for e in range(10)]


def run_list(t, keys, entry_downs: int, typed: str, header: str, digits: list) -> str:
    """SKILLS > the entry, the list number as typed, the ten exercises;
    returns the average rate the last results showed."""
    keys("Right", "Enter", *(["Down"] * entry_downs), "Enter")
    t.wait_for("YOU WANT TO PRACTICE WITH?")
    t.type_text(typed)
    keys("Enter")
    t.wait_for("INSERT THE PROGRAM DISK IN DISK DRIVE A AND PRESS THE ENTER KEY")
    keys("Enter")
    t.wait_for(header)
    average = ""
    for e, digit in enumerate(digits, start=1):
        t.wait_for("PRESS ENTER TO BEGIN, THEN ENTER THE LINE CONTAINING THE MATCHING")
        assert re.search(rf"EXERCISE: {e}\b", t.row(4)), t.row(4)
        keys("Enter")
        t.wait_for(" 9) ")
        time.sleep(0.5)  # a search a hand could make
        t.type_text(digit)
        t.wait_for("PRESS THE ENTER KEY TO CONTINUE")
        average = t.row(21)[41:45]
        keys("Enter")
    t.wait_for("INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY")
    keys("Enter")
    t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")
    return average


# ANA RUIZ's student file after Words list 1 at a best average of 1470.
AFTER_WORDS = (b'"ANA RUIZ","07/04/85","00/00/00","00/00/00","00/00/00","07/04/85","00/00/00","00/00/00",'
               b"1,0,0,0,0,1470,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1\r\n\x1a")


def student_items(inst: Installed) -> list:
    with open(os.path.join(inst.drive_b, "ANA"), "rb") as f:
        return f.read().decode("ascii").split(",")


def words(inst: Installed) -> None:
    with inst.trainer() as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        open_new_student(t, keys, "ANA RUIZ")

        words = run_list(t, keys, 1, "1", "WORD RECOGNITION LIST: 1", answers(inst, "w1"))
        assert int(words) > 0, words
        keys("Left", "Enter", "Down", "Enter")
        t.wait_for("* GENERAL INFORMATION *")
        assert f"BEST AVERAGE WORD SPEED: {words}" in t.row(23), t.row(23)
        assert "(07/04/85)" in t.row(23), t.row(23)
        keys("Escape")
        t.wait_for("INSERT YOUR K/S DATA DISK")
        keys("Enter")
        t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")
        items = student_items(inst)
        # The best word speed is item 14 and its date item 6.
        assert round(float(items[13])) == int(words), items
        assert items[5] == '"07/04/85"', items
        leave_with_ctrl_c(t)


def characters(inst: Installed) -> None:
    put_data_disk(inst.drive_b, {"ANA": AFTER_WORDS})
    with inst.trainer() as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        open_student(t, keys, "ANA RUIZ")
        chars = run_list(t, keys, 0, "07", "CHARACTER RECOGNITION LIST: 7", answers(inst, "ch7"))
        items = student_items(inst)
        # The character speed is item 16 and its date item 8; the best word
        # speed (item 14) and its date (item 6) stay.
        assert round(float(items[15])) == int(chars), items
        assert items[13] == "1470" and items[5] == '"07/04/85"' and items[7] == '"07/04/85"', items
        leave_with_ctrl_c(t)


if __name__ == "__main__":
    run_terminal_test("recognition drills in tmux", {"words": words, "characters": characters})
