#!/usr/bin/env python3
"""Captures the main screens of the installed programs as text, for the
guide: each screen is reached in tmux by the keys a student presses and
written, its 25 rows of 80 columns as the terminal shows them, into
docs/screens/NAME.txt; and kvdisk's chart and summary of a student's course,
the course's last reading done in the trainer (progress-chart.png,
progress-summary.txt).

    tools/captures/capture_screens.py [BUILD_DIR] [OUTPUT_DIR]

BUILD_DIR defaults to build/, OUTPUT_DIR to docs/screens/ of this tree;
`cmake --build build --target captures` runs it on the build. Written into
docs/screens/, the captures also replace the screens shown in README.md,
each the block of text under a line `<!-- screen: NAME -->`. It installs
the build into a scratch prefix with a home of its own, so nothing of the
user's is read or written."""

import os
import re
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "terminal"))
from kestrave_install import GAP_S, Installed  # noqa: E402
from tmux_harness import TmuxSession  # noqa: E402

MENU = "<Enter> ENTER PULL-DOWN MENU SELECTION"
DATE = "PLEASE ENTER TODAY'S DATE?(MM/DD/YY)"
# Today's date, then FUNCTIONS > Open Data File of the student on drive B,
# so that every screen shows the same date whenever it is captured.
OPEN = [(DATE, ["=7/22/85", "Enter"]), (MENU, ["Enter", "Enter"]),
        ("DO YOU REALLY WANT TO OPEN A FILE?(Y/N)", ["=Y"]),
        ("INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY", ["Enter"]),
        ("ENTER YOUR NAME?", ["=ANA PEREZ", "Enter"]),
        ("THE FILE IS OPEN. PRESS THE ENTER KEY TO CONTINUE.", ["Enter"])]

# A student with some weeks of work: the student file and its progress
# records (date, kind, number, maximum, average, minimum, quiz, comprehension).
STUDENT = (b'"ANA PEREZ","07/01/85","07/19/85","09/30/85","07/19/85","07/08/85","07/10/85","07/12/85",'
           b"7,265,450,600,450,180,140,260,70,85,90,85,300,420,450,0,0,400,1,2,2,2\r\n\x1a")
RECORDS = [
    "07/01/85C   1 310 265 220 1  70", "07/03/85D   1**** 300****SR  80",
    "07/08/85C   2 380 330 290 2  80", "07/10/85U   1**** 420****SR  75",
    "07/15/85C   3 450 400 350 1  90", "07/19/85P   1**** 450****SR  85",
]

READING_1 = [
    (MENU, ["Right", "Right", "Right", "Enter", "Enter"]),
    ("ENTER THE NUMBER OF THE READING YOU HAVE SELECTED?(1-10)", ["=1", "Enter"]),
    ("ENTER THE QUIZ NUMBER YOU HAVE SELECTED?(1/2)", ["=1", "Enter"]),
    ("INSERT THE READINGS/SKILLS DISK IN DISK DRIVE A AND PRESS THE ENTER KEY", ["Enter"]),
    ("DO YOU WANT TO READ USING A WINDOW OR A FULL PAGE OF TEXT?(W/F)", ["=W"]),
    ("ENTER THE READING SPEED YOU WOULD LIKE TO START AT?(100-4000)", ["=350", "Enter"]),
    ("PRESS ANY KEY TO BEGIN THE COUNTDOWN", ["=x"]),
]
# The same reading at 4000 words a minute, its quiz answered 2, 4, 1, ...
FAST_READING_1 = READING_1[:5] + [
    ("ENTER THE READING SPEED YOU WOULD LIKE TO START AT?(100-4000)", ["=4000", "Enter"]),
    ("PRESS ANY KEY TO BEGIN THE COUNTDOWN", ["=x"])]
QUIZ = [step for q, answer in zip(range(1, 11), "2413524135")
        for step in ((f"ENTER THE CORRECT ANSWER FOR QUESTION {q} BELOW", ["=" + answer]),
                     ("PRESS THE ENTER KEY TO CONTINUE.", ["Enter"]))]
REPORT_PROGRAM = [
    (MENU, ["Enter", "Down", "Down", "Enter"]),
    ("INSERT THE PROGRAM DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY", ["Enter"]),
    ("INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY", ["Enter"]),
]

# Each screen: its file name, whether the student's data disk is in drive B
# (else it starts as on a first run, with no data disk), the steps to it as (text
# to wait for, keys to press then; "=TEXT" types the text), and the text it
# shows when it is ready to be captured.
SCREENS = [
    ("date-prompt", False, [], DATE),
    ("menu", False, [(DATE, ["=7/4/85", "Enter"]),
                     (MENU, ["Enter"])], "Initialize Data Disk"),
    ("initialize-data-disk", False, [
        (DATE, ["=7/4/85", "Enter"]),
        (MENU, ["Enter", "Down", "Down", "Down", "Enter"]),
        ("INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY", ["Enter"]),
        ("<F1> MODIFY  <F2> INITIALIZE", ["F1"]), ("ENTER YOUR NAME?", ["=ANA PEREZ", "Enter"]),
        ("ENTER THE CURRENT DATE?", ["=7/4/85", "Enter"])], "DATE    : 07/04/85"),
    ("general-information", True, OPEN + [(MENU, ["Enter", "Down", "Enter"])], "USE THE COMMAND KEYS SHOWN BELOW"),
    ("word-recognition", True, OPEN + [
        (MENU, ["Right", "Enter", "Down", "Enter"]), ("YOU WANT TO PRACTICE WITH?", ["=1", "Enter"]),
        ("INSERT THE PROGRAM DISK IN DISK DRIVE A AND PRESS THE ENTER KEY", ["Enter"]),
        ("PRESS ENTER TO BEGIN, THEN ENTER THE LINE CONTAINING THE MATCHING", ["Enter"])], " 9) "),
    ("eye-exercise", True, OPEN + [
        (MENU, ["Right", "Enter", "Down", "Down", "Down", "Enter"]),
        ("CHOOSE ONE OF THE EXERCISES SHOWN BELOW?(1-3)", ["=2"]),
        ("ENTER A READING SPEED FOR THE MOVING DOT?(100-4000)", ["=300", "Enter"]),
        ("PRESS ANY KEY TO START THE DOT MOVING", ["Enter"]), ("WATCH THE MOVING DOT!!!", ["@1.5"])],
     "WATCH THE MOVING DOT!!!"),
    ("push-down-drill", True, OPEN + [
        (MENU, ["Right", "Right", "Enter", "Enter"]), ("<F3> START  <F4> STOP  <F5> PAUSE", ["F3"])],
     "CLOCK    : 00 MIN  02 SEC"),
    ("reading-window", True, OPEN + READING_1 + [("<F3> FASTER  <F4> SLOWER  <F5> PAUSE", ["@4"])],
     "SPEED: 350  Words Per Minute"),
    ("quiz", True, OPEN + FAST_READING_1 + QUIZ[:4], "ENTER THE CORRECT ANSWER FOR QUESTION 3 BELOW"),
    ("reading-report", True, OPEN + FAST_READING_1 + QUIZ, "<F2> STORE INFORMATION  <F6> PRINT PAGE"),
    ("progress-table", True, OPEN + REPORT_PROGRAM + [
        ("DO YOU WANT A REPORT OR A GRAPHIC REPRESENTATION?(R/G)", ["=R"])], "<F6> PRINTOUT"),
    ("progress-graph", True, OPEN + REPORT_PROGRAM + [
        ("DO YOU WANT A REPORT OR A GRAPHIC REPRESENTATION?(R/G)", ["=G"]),
        ("ENTER YOUR GRAPH RANGE HIGH VALUE?(100-9999)", ["Enter"]),
        ("DO YOU WANT THE GRAPH IN COLOR OR BLACK/WHITE?(C/B)", ["=C"])], "REPRESENTS THE READING RATE"),
    ("error-screen", True, OPEN + [(MENU, ["Enter", "Down", "Enter"]), ("USE THE COMMAND KEYS SHOWN BELOW", ["F6"]),
                            ("MAKE SURE YOUR PRINTER AND PAPER ARE PROPERLY SET UP AND PRESS THE ENTER KEY?",
                             ["Enter"])], "PRESS THE ENTER KEY TO CONTINUE"),
]


# The course the README's chart shows: twelve weeks of ANA PEREZ before the
# day the screens are taken, three exercises a week (an on-screen reading on
# Mondays, a drill on Wednesdays, a reading from the manual or another text
# on Fridays), then one reading done and stored in the trainer itself.
def course_records() -> list:
    import datetime
    records, counters = [], {"O": 0, "D": 0, "U": 0, "P": 0}
    first = datetime.date(1985, 4, 29)
    for week in range(12):
        for weekday, kind in ((0, "C"), (2, "DUP"[week % 3]), (4, "MO"[week % 2])):
            day = first + datetime.timedelta(days=7 * week + weekday)
            wobble = (week * 7 + weekday * 3) % 5 * 6 - 12
            speed = {"C": 250, "M": 240, "O": 260, "D": 300, "U": 330, "P": 380}[kind] + week * 22 + wobble
            if kind in "CM":
                number = week % 10 + (1 if kind == "C" else 11)
                comprehension = 60 + (week * 3 + weekday) % 4 * 10
                quiz = f"{week % 2 + 1:2d}"
            else:
                counters[kind] += 1
                number = counters[kind]
                comprehension = 65 + (week * 5 + weekday) % 5 * 5
                quiz = "SR"
            low, high = (f"{speed - 40:4d}", f"{speed + 45:4d}") if kind == "C" else ("****", "****")
            records.append(day.strftime("%m/%d/%y") + kind + f"{number:4d}" + high + f"{speed:4d}" + low + quiz +
                           f"{comprehension:4d}")
    return records


def put_course(inst: Installed) -> None:
    records = course_records()
    student = STUDENT.replace(b'"07/12/85",7,', b'"07/12/85",' + str(len(records) + 1).encode() + b",")
    put_student(inst)
    for name, content in (("ANA", student), ("ANA.DAT", "".join(records).encode("ascii"))):
        with open(os.path.join(inst.drive_b, name), "wb") as f:
            f.write(content)


def capture_chart(inst: Installed, out: str) -> str:
    """The course, a reading at 600 words a minute stored on top of it, and
    kvdisk's chart of it all; returns kvdisk's summary."""
    put_course(inst)
    reading = READING_1[:5] + [
        ("ENTER THE READING SPEED YOU WOULD LIKE TO START AT?(100-4000)", ["=600", "Enter"]),
        ("PRESS ANY KEY TO BEGIN THE COUNTDOWN", ["=x"])]
    # Eight of quiz 1's ten answers right.
    quiz = [step for q, answer in zip(range(1, 11), "2415315311")
            for step in ((f"ENTER THE CORRECT ANSWER FOR QUESTION {q} BELOW", ["=" + answer]),
                         ("PRESS THE ENTER KEY TO CONTINUE.", ["Enter"]))]
    with inst.trainer() as t:
        for text, keys in OPEN + reading + quiz + [("<F2> STORE INFORMATION  <F6> PRINT PAGE", ["F2"])]:
            t.wait_for(text, timeout=120)
            for key in keys:
                press(t, key)
        t.wait_for(MENU, timeout=30)
    kvdisk = os.path.join(inst.prefix, "bin", "kvdisk")
    subprocess.run([kvdisk, "plot", "--data", inst.drive_b, "ANA PEREZ", "--out",
                    os.path.join(out, "progress-chart.png")], env=inst.env(), check=True, capture_output=True)
    return subprocess.run([kvdisk, "summary", "--data", inst.drive_b, "ANA PEREZ"], env=inst.env(), check=True,
                          capture_output=True, text=True).stdout


def put_student(inst: Installed) -> None:
    os.makedirs(inst.drive_b, exist_ok=True)
    files = {"KVRXD": b'"DATA"\r\n"-+0000+-"\r\n\x1a', "ANA": STUDENT,
             "ANA.DAT": "".join(RECORDS).encode("ascii")}
    for name in os.listdir(inst.drive_b):
        os.remove(os.path.join(inst.drive_b, name))
    for name, content in files.items():
        with open(os.path.join(inst.drive_b, name), "wb") as f:
            f.write(content)


def press(t: TmuxSession, key: str) -> None:
    if key.startswith("="):
        t.type_text(key[1:])
    elif key.startswith("@"):
        time.sleep(float(key[1:]))
    else:
        t.send_keys(key)
    # The programs empty the type-ahead before each wait: a hand's time between keys.
    time.sleep(GAP_S)


def capture(inst: Installed, with_student: bool, steps: list, shown: str) -> str:
    if with_student:
        put_student(inst)
    else:
        for name in os.listdir(inst.drive_b) if os.path.isdir(inst.drive_b) else []:
            os.remove(os.path.join(inst.drive_b, name))
    # The printer "file" is a folder: printing gives the error screen.
    with inst.trainer(KESTRAVE_PRINTER=inst.root) as t:
        for text, keys in steps:
            t.wait_for(text, timeout=30)
            for key in keys:
                press(t, key)
        t.wait_for(shown, timeout=30)
        time.sleep(0.3)  # the rest of the screen drawn
        return "\n".join(t.row(r).ljust(80) for r in range(1, 26)).rstrip() + "\n"


def refresh_readme(screens: dict) -> None:
    """Puts each capture into the README's block marked with its name."""
    path = os.path.join(ROOT, "README.md")
    with open(path, encoding="utf-8") as f:
        text = f.read()

    def fresh(match):
        name = match.group(1)
        return match.group(0) if name not in screens else f"<!-- screen: {name} -->\n```\n{screens[name]}```\n"

    with open(path, "w", encoding="utf-8") as f:
        f.write(re.sub(r"<!-- screen: ([a-z-]+) -->\n```\n.*?```\n", fresh, text, flags=re.DOTALL))


def main() -> None:
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build")
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs", "screens")
    os.makedirs(out, exist_ok=True)
    inst = Installed(build)
    screens = {}
    try:
        for name, with_student, steps, shown in SCREENS:
            screens[name] = capture(inst, with_student, steps, shown)
            with open(os.path.join(out, name + ".txt"), "w", encoding="utf-8") as f:
                f.write(screens[name])
            print(f"{name}.txt")
        screens["progress-summary"] = capture_chart(inst, out)
        with open(os.path.join(out, "progress-summary.txt"), "w", encoding="utf-8") as f:
            f.write(screens["progress-summary"])
        print("progress-chart.png, progress-summary.txt")
    finally:
        inst.cleanup()
    if os.path.realpath(out) == os.path.realpath(os.path.join(ROOT, "docs", "screens")):
        refresh_readme(screens)


if __name__ == "__main__":
    main()
