#!/usr/bin/env python3
"""A student's own readings quizzed in a real terminal: kvdisk next makes a
book's first part into reading 5 with two quizzes made from it, kvdisk
add-reading makes an own text into reading 12, on paper, with its two; the
installed trainer asks for the quiz number of each, gives quiz 1 as it
gives a bundled one, and F2 stores records that carry the quiz number; the
report program's table shows them as quizzed readings."""

import os
import subprocess
import time

from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import back_to_the_trainer, open_new_student, start_on_computer, to_the_report_program

MENU = "<Enter> ENTER PULL-DOWN MENU SELECTION"
TEXTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "quizmaker", "texts")


def kvdisk(inst: Installed, *args: str) -> subprocess.CompletedProcess:
    return subprocess.run([os.path.join(inst.prefix, "bin", "kvdisk"), *args], env=inst.env(),
                          capture_output=True, text=True, check=False)


def right_answers(disk: str, quiz: str) -> list:
    """The correct answer of each question: every eighth line of the file."""
    with open(os.path.join(disk, quiz), "rb") as f:
        lines = f.read().split(b"\r\n")
    return [lines[8 * q + 7].decode().strip() for q in range(10)]


def check(inst: Installed) -> None:
    disk = os.path.join(inst.root, "my-drive-a")
    book = os.path.join(TEXTS, "novel.txt")
    assert kvdisk(inst, "add-book", "--disk", disk, "--words", "500-600", book).returncode == 0
    made = kvdisk(inst, "next", "--disk", disk, "--number", "5")
    assert made.returncode == 0, made
    assert made.stdout.startswith("r5: 549 words, 61 screen lines, 2 quizzes;"), made.stdout
    added = kvdisk(inst, "add-reading", "--disk", disk, "--number", "12", os.path.join(TEXTS, "manual.txt"))
    assert added.returncode == 0, added
    assert added.stdout == ("r12: 542 words; written: q12-1 q12-2 r12 r12.txt "
                            "(quizzes made from the text; kvdisk quiz shows them)\n"), added.stdout
    shown = kvdisk(inst, "quiz", "--disk", disk, "--quiz", "1", "5")
    assert shown.returncode == 0 and shown.stdout.count("RIGHT: ") == 10, shown

    with inst.trainer(KESTRAVE_DRIVE_A=disk) as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        def take_quiz(quiz):
            for q, right in enumerate(right_answers(disk, quiz), start=1):
                t.wait_for(f"ENTER THE CORRECT ANSWER FOR QUESTION {q} BELOW", timeout=30)
                assert "_____" in t.row(7) + t.row(8), t.capture()
                t.type_text(right)
                t.wait_for("GOOD JOB!!!! PRESS THE ENTER KEY TO CONTINUE.")
                keys("Enter")

        def store(title):
            screen = t.wait_for("<F2> STORE INFORMATION  <F6> PRINT PAGE")
            assert title in t.row(4), screen
            keys("F2")
            t.wait_for(MENU, timeout=20)

        open_new_student(t, keys, "ANA DIAZ")
        # READING > On Computer, reading 5 in the window with quiz 1.
        start_on_computer(t, keys, "5", quiz="1")
        take_quiz("q5-1")
        store("* READING AND COMPREHENSION REPORT FOR READING 5 USING QUIZ 1 *")

        # READING > Off Computer, the own text on paper as reading 12, quiz 1.
        keys("Left", "Left", "Left", "Left", "Right", "Right", "Right", "Enter", "Down", "Enter")
        t.wait_for("HAVE YOU SELECTED A READING FROM THE MANUAL?(Y/N)")
        t.type_text("Y")
        t.wait_for("ENTER THE SELECTED READING NUMBER?(11-20)")
        t.type_text("12")
        keys("Enter")
        t.wait_for("ENTER THE QUIZ NUMBER YOU HAVE SELECTED?(1/2)")
        t.type_text("1")
        keys("Enter")
        t.wait_for("INSERT THE READINGS/SKILLS DISK")
        keys("Enter")
        t.wait_for("WORDS IN READING:    542")
        t.wait_for("<F3> START  <F4> STOP  <F5> PAUSE")
        keys("F3")
        time.sleep(1.2)
        keys("F4")
        take_quiz("q12-1")
        store("* READING AND COMPREHENSION REPORT FOR READING 12 USING QUIZ 1 *")

        with open(os.path.join(inst.drive_b, "ANA.DAT"), "rb") as f:
            records = f.read().decode("ascii")
        assert len(records) == 62, records
        assert records[:13] == "07/04/85C   5" and records[25:31] == " 1 100", records
        assert records[31:48] == "07/04/85M  12****" and records[56:] == " 1 100", records

        # The report program's table shows both with their quiz number.
        keys("Left", "Left", "Left")
        to_the_report_program(t, keys)
        keys("R")
        t.wait_for("* THE KESTRAVE PROGRESS REPORT *")
        first = t.row(9)[1:79].split()
        second = t.row(10)[1:79].split()
        assert first[:4] == ["1", "07/04/85", "C", "5"] and first[-2:] == ["1", "100"], (first, t.capture())
        assert second[:4] == ["2", "07/04/85", "M", "12"] and second[-2:] == ["1", "100"], (second, t.capture())
        back_to_the_trainer(t, keys)
        leave_with_ctrl_c(t)


if __name__ == "__main__":
    run_terminal_test("own readings with the quizzes kvdisk made from them, answered and stored, in tmux", check)
