#!/usr/bin/env python3
"""A new user's readings in a real terminal, with the bundled disks: reading
1 in the window at 3950 words a minute with F3 once, reading 2 in full
pages, the manual reading 11, and a reading not from the manual. Each report
is stored with F2; drive B then holds the four progress records, and the
student file the counters and bests they raised. The readings go at a speed
that shows the whole way in seconds; the pace itself is proven on the
virtual clock and in bench/.

Three parts that run side by side: the window reading by a new student; the
full pages, by the student as the window reading left the disk; and the
manual's and the other text, by the student as the two left it (the disk's
files written out below, as the trainer wrote them)."""

import os
import time

from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import open_new_student, open_student, put_data_disk

MENU_BAR = "<Enter> ENTER PULL-DOWN MENU SELECTION"
DISK_A = os.path.join("share", "kestrave", "disk-a")

# KIM LEE's disk after the window reading, and after the full pages too.
DATES = b'"KIM LEE","07/04/85","07/04/85","00/00/00","07/04/85","00/00/00","00/00/00","00/00/00",'
AFTER_WINDOW = {
    "KIM": DATES + b"2,4000,4000,0,4000,0,0,0,100,100,0,100,0,0,0,0,0,4000,1,1,1,1\r\n\x1a",
    "KIM.DAT": b"07/04/85C   1400040004000 1 100"}
AFTER_FULL_PAGES = {
    "KIM": DATES + b"3,4000,8847.954,0,4000,0,0,0,100,100,0,100,0,0,0,0,0,8847.954,1,1,1,1\r\n\x1a",
    "KIM.DAT": b"07/04/85C   1400040004000 1 100" b"07/04/85C   2999988486411 2 100"}


def right_answers(inst: Installed, quiz: str) -> list:
    """The correct answer of each question: every eighth line of the file."""
    with open(os.path.join(inst.prefix, DISK_A, quiz), "rb") as f:
        lines = f.read().split(b"\r\n")
    return [lines[8 * q + 7].decode().strip() for q in range(10)]


def student_numbers(inst: Installed) -> list:
    with open(os.path.join(inst.drive_b, "KIM"), "rb") as f:
        items = f.read().rstrip(b"\r\n\x1a").split(b",")
    return [float(x) for x in items[8:]]


def stored_records(inst: Installed) -> bytes:
    with open(os.path.join(inst.drive_b, "KIM.DAT"), "rb") as f:
        return f.read()


class Trainer:
    """The installed trainer with KIM LEE's file open: a new student, or
    with disk, KIM LEE's files on drive B and the student opened."""

    def __init__(self, inst: Installed, disk=None):
        self.inst = inst
        self.disk = disk

    def __enter__(self):
        if self.disk:
            put_data_disk(self.inst.drive_b, self.disk)
        self.t = self.inst.trainer().start()
        try:
            if self.disk:
                open_student(self.t, self.keys, "KIM LEE")
            else:
                open_new_student(self.t, self.keys, "KIM LEE")
        except BaseException:
            self.t.kill()
            raise
        return self

    def __exit__(self, *exc):
        self.t.kill()
        return False

    def keys(self, *names):
        self.t.send_keys(*names, gap_s=GAP_S)

    def reading_menu(self, entry: int):
        # The bar stays on the menu last used: back to FUNCTIONS first.
        self.keys("Left", "Left", "Left", "Left", "Right", "Right", "Right", "Enter", *(["Down"] * (entry - 1)),
                  "Enter")

    def answer(self, field: str, text: str):
        self.t.wait_for(field)
        self.t.type_text(text)
        self.keys("Enter")

    def take_quiz(self, quiz: str):
        for q, right in enumerate(right_answers(self.inst, quiz), start=1):
            self.t.wait_for(f"ENTER THE CORRECT ANSWER FOR QUESTION {q} BELOW", timeout=150)
            self.t.type_text(right)
            self.t.wait_for("GOOD JOB!!!! PRESS THE ENTER KEY TO CONTINUE.")
            self.keys("Enter")

    def store_report(self) -> str:
        self.t.wait_for("<F2> STORE INFORMATION  <F6> PRINT PAGE")
        screen = self.t.capture()
        self.keys("F2")
        self.t.wait_for(MENU_BAR)
        return screen


def window(inst: Installed) -> None:
    # Reading 1 in the window at 3950, F3 once as line 1 shows: from the
    # line it lands on the pace is 4000.
    with Trainer(inst) as r:
        t = r.t
        r.reading_menu(1)
        r.answer("ENTER THE NUMBER OF THE READING YOU HAVE SELECTED?(1-10)", "1")
        r.answer("ENTER THE QUIZ NUMBER YOU HAVE SELECTED?(1/2)", "1")
        t.wait_for("INSERT THE READINGS/SKILLS DISK IN DISK DRIVE A AND PRESS THE ENTER KEY")
        r.keys("Enter")
        t.wait_for("DO YOU WANT TO READ USING A WINDOW OR A FULL PAGE OF TEXT?(W/F)")
        t.type_text("W")
        r.answer("ENTER THE READING SPEED YOU WOULD LIKE TO START AT?(100-4000)", "3950")
        t.wait_for("PRESS ANY KEY TO BEGIN THE COUNTDOWN")
        r.keys("Space")
        t.wait_for("When Nina took the job at the corner bakery, she did not", timeout=15)
        r.keys("F3")
        t.wait_for("SPEED: 4000 Words Per Minute")
        r.take_quiz("q1-1")
        shown = r.store_report()
        assert "MAXIMUM SPEED:  4000 Words Per Minute" in shown, shown
        assert ("MINIMUM SPEED:  3950 Words Per Minute" in shown
                or "MINIMUM SPEED:  4000 Words Per Minute" in shown), shown
        first = stored_records(inst)
        assert first.startswith(b"07/04/85C   14000") and first.endswith(b" 1 100"), first
        window_average = float(first[17:21])
        assert 3950 <= window_average <= 4000, first
        numbers = student_numbers(inst)
        assert numbers[0] == 2, numbers                                   # the next record number
        assert abs(numbers[17] - window_average) <= 0.5, numbers          # best on-screen
        leave_with_ctrl_c(t)


def full_pages(inst: Installed) -> None:
    # Reading 2 in full pages with quiz 2, a page each 0.7 seconds (a page
    # shown less than half a second is not turned).
    with Trainer(inst, AFTER_WINDOW) as r:
        t = r.t
        r.reading_menu(1)
        r.answer("ENTER THE NUMBER OF THE READING YOU HAVE SELECTED?(1-10)", "2")
        r.answer("ENTER THE QUIZ NUMBER YOU HAVE SELECTED?(1/2)", "2")
        t.wait_for("INSERT THE READINGS/SKILLS DISK")
        r.keys("Enter")
        t.wait_for("DO YOU WANT TO READ USING A WINDOW OR A FULL PAGE OF TEXT?(W/F)")
        t.type_text("F")
        t.wait_for("PRESS ANY KEY TO BEGIN THE COUNTDOWN")
        r.keys("Space")
        t.wait_for("<F3> NEXT PAGE OF TEXT   <F5> PAUSE", timeout=15)
        while "ENTER THE CORRECT ANSWER FOR QUESTION 1 BELOW" not in t.capture():
            time.sleep(0.7)
            r.keys("F3")
        r.take_quiz("q2-2")
        r.store_report()
        records = stored_records(inst)
        assert len(records) == 2 * 31 and records[:31] == AFTER_WINDOW["KIM.DAT"], records
        full_page = records[31:62]
        assert full_page.startswith(b"07/04/85C   2") and full_page.endswith(b" 2 100"), full_page
        numbers = student_numbers(inst)
        assert numbers[0] == 3, numbers                                   # the next record number
        full_page_average = float(full_page[17:21])
        assert abs(numbers[17] - max(4000, full_page_average)) <= 0.5, numbers  # best on-screen
        leave_with_ctrl_c(t)


def manual_and_other(inst: Installed) -> None:
    with Trainer(inst, AFTER_FULL_PAGES) as r:
        t = r.t
        # The manual's reading 11 with quiz 1, a second on the clock.
        r.reading_menu(2)
        t.wait_for("HAVE YOU SELECTED A READING FROM THE MANUAL?(Y/N)")
        t.type_text("Y")
        r.answer("ENTER THE SELECTED READING NUMBER?(11-20)", "11")
        r.answer("ENTER THE QUIZ NUMBER YOU HAVE SELECTED?(1/2)", "1")
        t.wait_for("INSERT THE READINGS/SKILLS DISK")
        r.keys("Enter")
        t.wait_for("WORDS IN READING:    995")
        t.wait_for("<F3> START  <F4> STOP  <F5> PAUSE")
        r.keys("F3")
        time.sleep(1.2)
        r.keys("F4")
        r.take_quiz("q11-1")
        r.store_report()

        # Another text: 10 words a line, 4 lines an inch, 2.5 inches, read
        # in two seconds and rated 1 throughout.
        r.reading_menu(2)
        t.wait_for("HAVE YOU SELECTED A READING FROM THE MANUAL?(Y/N)")
        t.type_text("N")
        r.answer("ENTER THE NUMBER OF WORDS PER LINE OF TEXT?(1-99)", "10")
        r.answer("ENTER THE NUMBER OF LINES PER INCH OF TEXT?(1-15)", "4")
        r.answer("ENTER THE NUMBER OF INCHES OF TEXT?(1-99.9)", "2.5")
        t.wait_for("WOULD YOU LIKE TO MAKE ANY CHANGES?(Y/N)")
        t.type_text("N")
        t.wait_for("<F3> START  <F4> STOP  <F5> PAUSE")
        r.keys("F3")
        time.sleep(2.0)
        r.keys("F4")
        for statement in range(1, 6):
            r.answer(f"ENTER YOUR RATING FOR STATEMENT NUMBER {statement}?(1-10)", "1")
        t.wait_for("WOULD YOU LIKE TO MAKE ANY CHANGES?(Y/N)")
        t.type_text("N")
        rated = r.store_report()
        assert "SELF RATING :    64%" in rated, rated

        records = stored_records(inst)
        assert len(records) == 4 * 31, records
        assert records[:62] == AFTER_FULL_PAGES["KIM.DAT"], records
        assert records[62:] == b"07/04/85M  11****9999**** 1 100" b"07/04/85O   1****3000****SR  64", records

        numbers = student_numbers(inst)
        assert numbers[0] == 5, numbers                       # the next record number
        assert numbers[17] == 8847.954, numbers               # best on-screen, as it was
        assert numbers[16] == 9999, numbers                   # best manual
        assert numbers[15] == 3000, numbers                   # best non-manual
        assert numbers[18:] == [2, 1, 1, 1], numbers          # the non-manual count went up
        leave_with_ctrl_c(t)


if __name__ == "__main__":
    run_terminal_test("readings in tmux", {"window": window, "full_pages": full_pages,
                                           "manual_and_other": manual_and_other})
