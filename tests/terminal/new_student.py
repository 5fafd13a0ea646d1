"""A student's steps in the trainer and the report program, shared by the
terminal tests."""

import os

from screen_ways import WAYS, follow


def open_new_student(t, keys, name: str, data_drive: str = "B") -> None:
    """Today's date, a data disk initialised for the student, and the
    student's file opened; the menu bar waits. On a one-drive machine
    (data_drive "A") the data disk is asked for at start-up too."""
    if data_drive == "A":
        t.wait_for("INSERT YOUR K/S DATA DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY")
        keys("Enter")
    t.wait_for("PLEASE ENTER TODAY'S DATE?(MM/DD/YY)")
    t.type_text("7/4/85")
    keys("Enter")
    t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")
    initialize_up_to_the_date(t, keys, name, data_drive)
    t.type_text("7/4/85")
    keys("Enter")
    t.wait_for("DATE    : 07/04/85")
    initialize_with_f2(t, keys)
    open_data_file(t, keys, name, data_drive)


def start_on_computer(t, keys, reading: str, quiz: str = "", form: str = "W", speed: str = "4000") -> None:
    """READING > On Computer from the menu bar on FUNCTIONS: the reading's
    number, its quiz (asked only of a reading that has quizzes), the
    readings disk, the form ("W" or "F") and a window's speed, up to the
    key that begins the countdown."""
    keys("Right", "Right", "Right", "Enter", "Enter")
    t.wait_for("ENTER THE NUMBER OF THE READING YOU HAVE SELECTED?(1-10)")
    t.type_text(reading)
    keys("Enter")
    if quiz:
        t.wait_for("ENTER THE QUIZ NUMBER YOU HAVE SELECTED?(1/2)")
        t.type_text(quiz)
        keys("Enter")
    t.wait_for("INSERT THE READINGS/SKILLS DISK IN DISK DRIVE A AND PRESS THE ENTER KEY")
    keys("Enter")
    t.wait_for("DO YOU WANT TO READ USING A WINDOW OR A FULL PAGE OF TEXT?(W/F)")
    t.type_text(form)
    if form == "W":
        t.wait_for("ENTER THE READING SPEED YOU WOULD LIKE TO START AT?(100-4000)")
        t.type_text(speed)
        keys("Enter")
    t.wait_for("PRESS ANY KEY TO BEGIN THE COUNTDOWN")
    keys("Enter")


def initialize_up_to_the_date(t, keys, name: str, data_drive: str = "B") -> None:
    """FUNCTIONS > Initialize Data Disk from the menu bar: the data disk,
    F1 and the student's name typed; the question for the current date
    waits."""
    keys("Enter", "Down", "Down", "Down", "Enter")
    t.wait_for(f"INSERT YOUR K/S DATA DISK INTO DISK DRIVE {data_drive} AND PRESS THE ENTER KEY")
    keys("Enter")
    t.wait_for("<Esc> MENU  <F1> MODIFY  <F2> INITIALIZE")
    keys("F1")
    t.wait_for("ENTER YOUR NAME?")
    t.type_text(name)
    keys("Enter")
    t.wait_for("ENTER THE CURRENT DATE?")


def initialize_with_f2(t, keys) -> None:
    """F2 on the Initialize Data Disk screen: the disk initialised, and
    back to the menu bar."""
    keys("F2")
    t.wait_for("INITIALIZATION IS NOW COMPLETE. PRESS THE ENTER KEY TO CONTINUE.")
    keys("Enter")
    t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")


# The label a data disk carries once initialised (no student handed over).
DISK_LABEL = b'"DATA"\r\n"-+0000+-"\r\n\x1a'


def put_data_disk(drive_b: str, files: dict) -> None:
    """An initialised data disk in drive B holding files (name -> bytes), as
    the trainer wrote them: a student's state after earlier steps."""
    os.makedirs(drive_b, exist_ok=True)
    for name, data in {"KVRXD": DISK_LABEL, **files}.items():
        with open(os.path.join(drive_b, name), "wb") as f:
            f.write(data)


def open_student(t, keys, name: str) -> None:
    """At start-up: today's date, then the student's file on drive B
    opened; the menu bar waits."""
    t.wait_for("PLEASE ENTER TODAY'S DATE?(MM/DD/YY)")
    t.type_text("7/4/85")
    keys("Enter")
    t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")
    open_data_file(t, keys, name)


def open_data_file(t, keys, name: str, data_drive: str = "B") -> None:
    """FUNCTIONS > Open Data File of the student, from the menu bar back to
    it."""
    keys("Enter", "Enter")
    t.wait_for("DO YOU REALLY WANT TO OPEN A FILE?(Y/N)")
    t.type_text("Y")
    t.wait_for(f"INSERT YOUR K/S DATA DISK INTO DISK DRIVE {data_drive} AND PRESS THE ENTER KEY")
    keys("Enter")
    t.wait_for("ENTER YOUR NAME?")
    t.type_text(name)
    keys("Enter")
    t.wait_for("THE FILE IS OPEN. PRESS THE ENTER KEY TO CONTINUE.")
    keys("Enter")
    t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")


def to_the_report_program(t, keys) -> None:
    """FUNCTIONS > Progress Report from the menu bar on FUNCTIONS: the
    program disk, the data disk, and the report program's first question."""
    follow(t, keys, WAYS["the report program"])


def back_to_the_trainer(t, keys, at_file_open=None) -> None:
    """Esc at the report program's question, yes to the return question, the
    program disk: the trainer takes the student over and the menu bar
    waits. at_file_open, if given, looks at the screen that says the file
    is open, before its Enter."""
    keys("Escape")
    t.wait_for("DO YOU REALLY WANT TO RETURN TO THE MENU?(Y/N)")
    keys("Y")
    t.wait_for("INSERT THE PROGRAM DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY")
    keys("Enter")
    t.wait_for("THE FILE IS OPEN. PRESS THE ENTER KEY TO CONTINUE.")
    if at_file_open:
        at_file_open()
    keys("Enter")
    t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")


def hand_over(drive_b: str, stem: str, student: bytes, empty_first: bool = False) -> None:
    """Drive B as the report program leaves it: the hand-off file names the
    student file STEM, which holds student. empty_first removes whatever
    the folder held before."""
    os.makedirs(drive_b, exist_ok=True)
    if empty_first:
        for name in os.listdir(drive_b):
            os.remove(os.path.join(drive_b, name))
    with open(os.path.join(drive_b, "KVRXD"), "wb") as f:
        f.write(b'"DATA"\r\n"b:' + stem.encode() + b'"\r\n\x1a')
    with open(os.path.join(drive_b, stem), "wb") as f:
        f.write(student)
