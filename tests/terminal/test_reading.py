#!/usr/bin/env python3
"""A student's first run in a real terminal through to a stored on-screen
reading, on the two machines a student meets:

- two drives: the date, a new data disk, READING > On Computer with
  reading 1 as full pages, the quiz, the report stored with F2; drive B then
  holds the progress record the report showed, and the report program's
  table shows it too;
- one drive: every disk prompt of the same way asks for its disk in drive A,
  the reading runs in the window at 4000 words a minute, and the stored
  files land in the data folder, not among the program and readings disks."""

import os
import re
import time

from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import back_to_the_trainer, open_new_student, to_the_report_program
from tmux_harness import HarnessError

MENU = "<Enter> ENTER PULL-DOWN MENU SELECTION"
REPORT_KEYS = "<F2> STORE INFORMATION  <F6> PRINT PAGE"


def press_until(t, key: str, text: str, tries: int = 40) -> None:
    """Presses key until the pane shows text: for waits that empty the
    type-ahead just as they start, and for pages turned one by one."""
    for _ in range(tries):
        t.send_keys(key)
        try:
            t.wait_for(text, timeout=0.5)
            return
        except HarnessError:
            continue
    t.wait_for(text, timeout=0)


def figure(screen: str, label: str) -> str:
    """A figure of the report screen after its label, as the progress record
    keeps it: right-justified in four characters."""
    found = re.search(re.escape(label) + r" +(\S+?)%?(?: |$)", screen, re.MULTILINE)
    assert found, (label, screen)
    return found.group(1).rjust(4)


def read_on_computer(t, keys, form: str) -> str:
    """READING > On Computer from the menu bar on FUNCTIONS: reading 1, quiz
    1, the readings disk, the reading in the form given ("F" or "W"), every
    quiz answer "1". Returns the progress record the report shows: its
    speeds, the quiz number and the comprehension."""
    keys("Right", "Right", "Right", "Enter", "Enter")
    t.wait_for("ENTER THE NUMBER OF THE READING YOU HAVE SELECTED?(1-10)")
    t.type_text("1")
    keys("Enter")
    t.wait_for("ENTER THE QUIZ NUMBER YOU HAVE SELECTED?(1/2)")
    t.type_text("1")
    keys("Enter")
    t.wait_for("INSERT THE READINGS/SKILLS DISK IN DISK DRIVE A AND PRESS THE ENTER KEY")
    keys("Enter")
    t.wait_for("DO YOU WANT TO READ USING A WINDOW OR A FULL PAGE OF TEXT?(W/F)")
    t.type_text(form)
    first_question = "ENTER THE CORRECT ANSWER FOR QUESTION 1 BELOW"
    if form == "W":
        t.wait_for("ENTER THE READING SPEED YOU WOULD LIKE TO START AT?(100-4000)")
        t.type_text("4000")
        keys("Enter")
        t.wait_for("PRESS ANY KEY TO BEGIN THE COUNTDOWN")
        press_until(t, "x", "<F3> FASTER  <F4> SLOWER  <F5> PAUSE")
        assert "SPEED: 4000 Words Per Minute" in t.row(23), t.capture()
        t.wait_for(first_question, timeout=30)
    else:
        t.wait_for("PRESS ANY KEY TO BEGIN THE COUNTDOWN")
        press_until(t, "x", "<F3> NEXT PAGE OF TEXT   <F5> PAUSE")
        t.wait_for("PRESS THE <F3> KEY TO CONTINUE")
        assert "When Nina took the job at the corner bakery" in t.row(5), t.capture()
        press_until(t, "F3", first_question)
    for question in range(1, 11):
        t.wait_for(f"ENTER THE CORRECT ANSWER FOR QUESTION {question} BELOW")
        t.type_text("1")
        t.wait_for("PRESS THE ENTER KEY TO CONTINUE.")
        keys("Enter")
    screen = t.wait_for(REPORT_KEYS)
    assert "* READING AND COMPREHENSION REPORT FOR READING 1 USING QUIZ 1 *" in t.row(4), screen
    assert "READING NUMBER: C   1" in t.row(10), screen
    assert "TOTAL NUMBER:    10" in screen, screen
    return ("07/04/85C   1" + figure(screen, "MAXIMUM SPEED:") + figure(screen, "AVERAGE SPEED:") +
            figure(screen, "MINIMUM SPEED:") + " 1" + figure(screen, "COMPREHENSION PERCENTAGE:"))


def stored_files(folder: str) -> dict:
    found = {}
    for name in os.listdir(folder):
        with open(os.path.join(folder, name), "rb") as f:
            found[name] = f.read()
    return found


def two_drives(inst: Installed) -> None:
    with inst.trainer() as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        open_new_student(t, keys, "ANA PEREZ")
        record = read_on_computer(t, keys, "F")
        keys("F2")
        t.wait_for(MENU)
        assert stored_files(inst.drive_b)["ANA.DAT"] == record.encode(), (record, stored_files(inst.drive_b))
        with open(os.path.join(inst.drive_b, "ANA"), "rb") as f:
            student = f.read().decode("ascii").split(",")
        # The average speed as stored, which the record shows rounded to four
        # characters (a reading slower than the top speed is not whole).
        assert student[0] == '"ANA PEREZ"' and student[8] == "2", student
        assert abs(float(student[9]) - float(record[17:21])) <= 0.5, (student, record)

        # The report program's table shows the reading just stored.
        keys("Left", "Left", "Left")  # the bar stays on READING
        to_the_report_program(t, keys)
        keys("R")
        t.wait_for("* THE KESTRAVE PROGRESS REPORT *")
        row = t.row(9)[1:79].split()
        assert row == ["1", "07/04/85", "C", "1", record[21:25].strip(), record[17:21].strip(),
                       record[13:17].strip(), record[25:27].strip(), record[27:31].strip()], (row, record)
        back_to_the_trainer(t, keys)
        leave_with_ctrl_c(t)


def one_drive(inst: Installed) -> None:
    drive_a = os.path.join(inst.prefix, "share", "kestrave", "disk-a")
    disks_before = stored_files(drive_a)
    with inst.trainer(KESTRAVE_DRIVES="1") as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        open_new_student(t, keys, "BO LIN", data_drive="A")
        record = read_on_computer(t, keys, "W")
        assert record[13:25] == "400040004000", record
        keys("F2")
        t.wait_for("INSERT YOUR K/S DATA DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY")
        keys("Enter")
        t.wait_for(MENU)
        leave_with_ctrl_c(t)
    stored = stored_files(inst.drive_b)
    assert stored["BO-.DAT"] == record.encode(), (record, stored)
    assert sorted(name.upper() for name in stored) == ["BO-", "BO-.DAT", "KVRXD"], stored
    assert stored_files(drive_a) == disks_before, "the program and readings disks changed"


if __name__ == "__main__":
    run_terminal_test("a first run to a stored on-screen reading, on two drives and on one, in tmux",
                      {"two_drives": two_drives, "one_drive": one_drive})
