#!/usr/bin/env python3
"""A student's own reading through kvdisk: add-reading makes a new drive A
with a text and a quiz written for the test, the installed trainer started
on it shows the text in full pages and gives the quiz, the result is
stored, and kvdisk export prints the stored record."""

import os
import subprocess
import time

from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import open_new_student, start_on_computer

TEXT = ("The \u201cwhite\u201d caf\u00e9 by the harbour opens at dawn.\n"
        "Fishermen drink their coffee there\u2014hot and black.\n"
        "\n"
        "By noon the tables are empty again\u2026\n")


def quiz() -> str:
    blocks = []
    for n in range(1, 11):
        blocks.append(f"Q: Question {n} about the caf\u00e9?\nQ:\n"
                      "A: The right one\nA: Two\nA: Three\nA: Four\nA: Five\nRIGHT: 1\n")
    return "\n".join(blocks)


def kvdisk(inst: Installed, *args: str) -> subprocess.CompletedProcess:
    return subprocess.run([os.path.join(inst.prefix, "bin", "kvdisk"), *args], env=inst.env(),
                          capture_output=True, text=True, check=False)


def check(inst: Installed) -> None:
    text = os.path.join(inst.root, "harbour.txt")
    quiz_file = os.path.join(inst.root, "harbour-quiz.txt")
    with open(text, "w", encoding="utf-8") as f:
        f.write(TEXT)
    with open(quiz_file, "w", encoding="utf-8") as f:
        f.write(quiz())
    disk = os.path.join(inst.root, "my-drive-a")

    made = kvdisk(inst, "add-reading", "--disk", disk, "--number", "2", "--quiz1", quiz_file, text)
    assert made.returncode == 0, made
    assert "r2: 23 words, 4 screen lines" in made.stdout, made.stdout
    checked = kvdisk(inst, "check", disk)
    assert checked.returncode == 0 and checked.stdout == "", checked

    with inst.trainer(KESTRAVE_DRIVE_A=disk) as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        open_new_student(t, keys, "ANA DIAZ")
        # READING > On Computer, reading 2 with quiz 1, in full pages.
        start_on_computer(t, keys, "2", quiz="1", form="F")
        t.wait_for("PRESS THE <F3> KEY TO CONTINUE", timeout=20)
        t.wait_for("opens at dawn")
        # The text as the trainer shows it: plain quotes and dashes, the
        # PC's own letter.
        assert t.row(5)[9:69].rstrip() == "The 'white' caf\u00e9 by the harbour opens at dawn. Fishermen", t.row(5)
        assert t.row(6)[9:69].rstrip() == "drink their coffee there--hot and black.", t.row(6)
        assert t.row(7)[1:79].strip() == "", t.row(7)
        assert t.row(8)[9:69].rstrip() == "By noon the tables are empty again...", t.row(8)
        # A page is turned no sooner than half a second after it is drawn.
        time.sleep(0.6)
        keys("F3")

        for n in range(1, 11):
            t.wait_for(f"ENTER THE CORRECT ANSWER FOR QUESTION {n} BELOW")
            assert f"Question {n} about the caf\u00e9?" in t.row(7), t.row(7)
            t.type_text("1")
            t.wait_for("GOOD JOB!!!! PRESS THE ENTER KEY TO CONTINUE.")
            keys("Enter")
        t.wait_for("COMPREHENSION PERCENTAGE:   100%")
        keys("F2")
        t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION", timeout=20)
        leave_with_ctrl_c(t)

    exported = kvdisk(inst, "export", "ANA DIAZ")
    assert exported.returncode == 0, exported
    lines = exported.stdout.splitlines()
    assert lines[0] == "student,number,date,kind,exercise,minimum,average,maximum,quiz,comprehension,effective", lines
    assert len(lines) == 2, lines
    student, *fields = lines[1].split(",")
    assert student == "ANA DIAZ", lines
    assert fields[:4] == ["1", "1985-07-04", "C", "C   2"], fields
    assert fields[7:9] == ["1", "100"], fields
    assert fields[9] == fields[5], fields  # all understood: the effective speed is the average
    assert all(f.isdigit() for f in fields[4:7]), fields


if __name__ == "__main__":
    run_terminal_test("kvdisk reading and export", check)
