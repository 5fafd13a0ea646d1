#!/usr/bin/env python3
"""A new user's readings in a real terminal, with the bundled disks: reading
1 in the window at 3950 words a minute with F3 once, reading 2 in full
pages, the manual reading 11, and a reading not from the manual. Each report
is stored with F2; drive B then holds the four progress records, and the
student file the counters and bests they raised. The readings go at a speed
that shows the whole way in seconds; the pace itself is proven on the
virtual clock and in bench/."""

import os
import time

from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import open_new_student

MENU_BAR = "<Enter> ENTER PULL-DOWN MENU SELECTION"
DISK_A = os.path.join("share", "kestrave", "disk-a")


def right_answers(inst: Installed, quiz: str) -> list:
    """The correct answer of each question: every eighth line of the file."""
    with open(os.path.join(inst.prefix, DISK_A, quiz), "rb") as f:
        lines = f.read().split(b"\r\n")
    return [lines[8 * q + 7].decode().strip() for q in range(10)]


def check(inst: Installed) -> None:
    with inst.trainer() as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        def reading_menu(entry: int):
            # The bar stays on the menu last used: back to FUNCTIONS first.
            keys("Left", "Left", "Left", "Left", "Right", "Right", "Right", "Enter", *(["Down"] * (entry - 1)), "Enter")

        def answer(field: str, text: str):
            t.wait_for(field)
            t.type_text(text)
            keys("Enter")

        def take_quiz(quiz: str):
            for q, right in enumerate(right_answers(inst, quiz), start=1):
                t.wait_for(f"ENTER THE CORRECT ANSWER FOR QUESTION {q} BELOW", timeout=150)
                t.type_text(right)
                t.wait_for("GOOD JOB!!!! PRESS THE ENTER KEY TO CONTINUE.")
                keys("Enter")

        def store_report() -> str:
            t.wait_for("<F2> STORE INFORMATION  <F6> PRINT PAGE")
            screen = t.capture()
            keys("F2")
            t.wait_for(MENU_BAR)
            return screen

        open_new_student(t, keys, "KIM LEE")

        # Reading 1 in the window at 3950, F3 once as line 1 shows: from
        # the line it lands on the pace is 4000.
        reading_menu(1)
        answer("ENTER THE NUMBER OF THE READING YOU HAVE SELECTED?(1-10)", "1")
        answer("ENTER THE QUIZ NUMBER YOU HAVE SELECTED?(1/2)", "1")
        t.wait_for("INSERT THE READINGS/SKILLS DISK IN DISK DRIVE A AND PRESS THE ENTER KEY")
        keys("Enter")
        t.wait_for("DO YOU WANT TO READ USING A WINDOW OR A FULL PAGE OF TEXT?(W/F)")
        t.type_text("W")
        answer("ENTER THE READING SPEED YOU WOULD LIKE TO START AT?(100-4000)", "3950")
        t.wait_for("PRESS ANY KEY TO BEGIN THE COUNTDOWN")
        keys("Space")
        t.wait_for("When Nina took the job at the corner bakery, she did not", timeout=15)
        keys("F3")
        t.wait_for("SPEED: 4000 Words Per Minute")
        take_quiz("q1-1")
        window = store_report()
        assert "MAXIMUM SPEED:  4000 Words Per Minute" in window, window
        assert ("MINIMUM SPEED:  3950 Words Per Minute" in window
                or "MINIMUM SPEED:  4000 Words Per Minute" in window), window
        with open(os.path.join(inst.drive_b, "KIM.DAT"), "rb") as f:
            first = f.read()
        assert first.startswith(b"07/04/85C   14000") and first.endswith(b" 1 100"), first
        window_average = float(first[17:21])
        assert 3950 <= window_average <= 4000, first

        # Reading 2 in full pages with quiz 2, a page each 0.7 seconds
        # (a page shown less than half a second is not turned).
        reading_menu(1)
        answer("ENTER THE NUMBER OF THE READING YOU HAVE SELECTED?(1-10)", "2")
        answer("ENTER THE QUIZ NUMBER YOU HAVE SELECTED?(1/2)", "2")
        t.wait_for("INSERT THE READINGS/SKILLS DISK")
        keys("Enter")
        t.wait_for("DO YOU WANT TO READ USING A WINDOW OR A FULL PAGE OF TEXT?(W/F)")
        t.type_text("F")
        t.wait_for("PRESS ANY KEY TO BEGIN THE COUNTDOWN")
        keys("Space")
        t.wait_for("<F3> NEXT PAGE OF TEXT   <F5> PAUSE", timeout=15)
        while "ENTER THE CORRECT ANSWER FOR QUESTION 1 BELOW" not in t.capture():
            time.sleep(0.7)
            keys("F3")
        take_quiz("q2-2")
        store_report()

        # The manual's reading 11 with quiz 1, a second on the clock.
        reading_menu(2)
        t.wait_for("HAVE YOU SELECTED A READING FROM THE MANUAL?(Y/N)")
        t.type_text("Y")
        answer("ENTER THE SELECTED READING NUMBER?(11-20)", "11")
        answer("ENTER THE QUIZ NUMBER YOU HAVE SELECTED?(1/2)", "1")
        t.wait_for("INSERT THE READINGS/SKILLS DISK")
        keys("Enter")
        t.wait_for("WORDS IN READING:    995")
        t.wait_for("<F3> START  <F4> STOP  <F5> PAUSE")
        keys("F3")
        time.sleep(1.2)
        keys("F4")
        take_quiz("q11-1")
        store_report()

        # Another text: 10 words a line, 4 lines an inch, 2.5 inches, read
        # in two seconds and rated 1 throughout.
        reading_menu(2)
        t.wait_for("HAVE YOU SELECTED A READING FROM THE MANUAL?(Y/N)")
        t.type_text("N")
        answer("ENTER THE NUMBER OF WORDS PER LINE OF TEXT?(1-99)", "10")
        answer("ENTER THE NUMBER OF LINES PER INCH OF TEXT?(1-15)", "4")
        answer("ENTER THE NUMBER OF INCHES OF TEXT?(1-99.9)", "2.5")
        t.wait_for("WOULD YOU LIKE TO MAKE ANY CHANGES?(Y/N)")
        t.type_text("N")
        t.wait_for("<F3> START  <F4> STOP  <F5> PAUSE")
        keys("F3")
        time.sleep(2.0)
        keys("F4")
        for statement in range(1, 6):
            answer(f"ENTER YOUR RATING FOR STATEMENT NUMBER {statement}?(1-10)", "1")
        t.wait_for("WOULD YOU LIKE TO MAKE ANY CHANGES?(Y/N)")
        t.type_text("N")
        rated = store_report()
        assert "SELF RATING :    64%" in rated, rated

        with open(os.path.join(inst.drive_b, "KIM.DAT"), "rb") as f:
            records = f.read()
        assert len(records) == 4 * 31, records
        full_page = records[31:62]
        assert full_page.startswith(b"07/04/85C   2") and full_page.endswith(b" 2 100"), full_page
        assert records[62:] == b"07/04/85M  11****9999**** 1 100" b"07/04/85O   1****3000****SR  64", records

        with open(os.path.join(inst.drive_b, "KIM"), "rb") as f:
            items = f.read().rstrip(b"\r\n\x1a").split(b",")
        numbers = [float(x) for x in items[8:]]
        assert numbers[0] == 5, items                         # the next record number
        full_page_average = float(full_page[17:21])
        assert abs(numbers[17] - max(window_average, full_page_average)) <= 0.5, items  # best on-screen
        assert numbers[16] == 9999, items                     # best manual
        assert numbers[15] == 3000, items                     # best non-manual
        assert numbers[18:] == [2, 1, 1, 1], items             # the non-manual count went up
        leave_with_ctrl_c(t)


if __name__ == "__main__":
    run_terminal_test("readings in tmux", check)
