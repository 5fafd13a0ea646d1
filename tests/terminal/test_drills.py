#!/usr/bin/env python3
"""A new user in a real terminal runs each of the three reading drills to
its report: the push down, push up and power drills, every timed stage
started with F3 and stopped with F4 within its first second, the text
measured, the self-rating and the report stored with F2. Drive B then holds
one 31-byte progress record per drill, of kinds "D", "U" and "P" in that
order, and each drill's count has gone up. A push up drill left unstored
leaves the disk as it was.

Three parts that run side by side: the push down and push up drills by a
new student; the power drill by the student as those two left the disk; the
push up left unstored, by the student as the three left it (the disk's
files written out below, as the trainer wrote them)."""

import contextlib
import glob
import os
import time

from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import open_new_student, open_student, put_data_disk

MIN_1, MIN_2 = "01 MIN  00 SEC", "02 MIN  00 SEC"
SEC_30, SEC_45, SEC_20, MIN_1_30 = "00 MIN  30 SEC", "00 MIN  45 SEC", "00 MIN  20 SEC", "01 MIN  30 SEC"

# Each drill: its entry in the DRILLS menu (Downs), its title, its stages as
# (row, column of the check mark or None, text on that row, goal shown),
# its exercise kind and the place of its count in the student file.
DRILLS = [
    (0, "* PUSH DOWN DRILL *", [
        (6, 20, "A. PREVIEW", MIN_1), (8, 20, "B. RE-READ", SEC_45), (10, 20, "C. RE-READ", SEC_30),
        (12, 20, "D. RE-READ", SEC_20), (14, 20, "E. PREVIEW NEW MATERIAL", SEC_30), (16, 20, "F. READ", MIN_1),
    ], "D", 27),
    (1, "* PUSH UP DRILL *", [
        (6, 6, "A. READ FOR 1 MINUTE. MARK IT.", MIN_1),
        (8, 6, "B. RE-READ FOR 1 MINUTE, GO FURTHER.", MIN_1),
        (10, 6, "C. RE-READ FOR 1 MINUTE, GO FURTHER.", MIN_1),
        (12, 6, 'D. PRACTICE READ TWICE AS MUCH AS "C" IN 1 MINUTE', MIN_1),
        (14, 6, 'E. PRACTICE READ THREE TIMES AS MUCH AS "C" IN 1 MINUTE', MIN_1),
        (16, 6, "F. READ NEW MATERIAL FOR 1 MINUTE.", MIN_1),
    ], "U", 28),
    (2, "* POWER DRILL *", [
        (9, None, " 30   SECONDS ", SEC_30), (9, None, " 30   SECONDS ", SEC_30),
        (11, None, "  1   MINUTE  ", MIN_1), (11, None, "  1   MINUTE  ", MIN_1),
        (13, None, "  1.5 MINUTES ", MIN_1_30), (13, None, "  1   MINUTE  ", MIN_1),
        (15, None, "  2.0 MINUTES ", MIN_2), (15, None, "  1   MINUTE  ", MIN_1),
    ], "P", 29),
]


def run_drill(t, keys, to_drills: list, downs: int, title: str, stages: list, kind: str,
              store: bool = True, count: int = 1) -> None:
    """DRILLS (reached from the menu bar with the keys to_drills) > the
    drill, its stages, the text measured as 10 words a line,
    6 lines an inch and 5 inches, every statement rated so that the rating is
    100 %, and the report stored (or, without store, left waiting for F2)."""
    keys(*to_drills, "Enter", *(["Down"] * downs), "Enter")
    t.wait_for(title)
    for row, mark_column, text, goal in stages:
        t.wait_for("<F3> START  <F4> STOP  <F5> PAUSE")
        t.wait_for("GOAL TIME: " + goal)
        assert text in t.row(row), (text, t.row(row))
        if mark_column is not None:
            assert t.row(row)[mark_column - 1] == "\u221a", t.row(row)
        keys("F3")
        time.sleep(0.2)
        keys("F4")
    t.wait_for("ENTER THE NUMBER OF WORDS PER LINE OF TEXT?(1-99)")
    for value in ("10", "6", "5"):
        t.type_text(value)
        keys("Enter")
    t.wait_for("TOTAL WORDS:      300")
    t.wait_for("WOULD YOU LIKE TO MAKE ANY CHANGES?(Y/N)")
    t.type_text("N")
    for statement, rating in enumerate(("1", "1", "1", "10", "10"), start=1):
        t.wait_for(f"ENTER YOUR RATING FOR STATEMENT NUMBER {statement}?(1-10)")
        t.type_text(rating)
        keys("Enter")
    t.wait_for("WOULD YOU LIKE TO MAKE ANY CHANGES?(Y/N)")
    t.type_text("N")
    t.wait_for("<F2> STORE INFORMATION  <F6> PRINT PAGE")
    assert f"READING NUMBER: {kind}   {count}" in t.row(10), t.row(10)
    assert "SELF RATING :   100%" in t.row(21), t.row(21)
    if not store:
        return
    keys("F2")
    t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")


DATES = b'"SAM OKAFOR","07/04/85","07/04/85","00/00/00","07/04/85","00/00/00","00/00/00","00/00/00",'
RECORD = "07/04/85{}   1****9999****SR 100"
AFTER_DOWN_UP = {
    "SAM": DATES + b"3,9999,9999,0,9999,0,0,0,100,100,0,100,9999,9999,0,0,0,0,1,2,2,1\r\n\x1a",
    "SAM.DAT": (RECORD.format("D") + RECORD.format("U")).encode()}
AFTER_THREE = {
    "SAM": DATES + b"4,9999,9999,0,9999,0,0,0,100,100,0,100,9999,9999,9999,0,0,0,1,2,2,2\r\n\x1a",
    "SAM.DAT": (RECORD.format("D") + RECORD.format("U") + RECORD.format("P")).encode()}


@contextlib.contextmanager
def drill_trainer(inst: Installed, disk=None):
    """The trainer and its keys with SAM OKAFOR's file open: a new student,
    or with disk, the student's files on drive B."""
    if disk:
        put_data_disk(inst.drive_b, disk)
    t = inst.trainer().start()

    def keys(*names):
        t.send_keys(*names, gap_s=GAP_S)

    try:
        if disk:
            open_student(t, keys, "SAM OKAFOR")
        else:
            open_new_student(t, keys, "SAM OKAFOR")
        yield t, keys
    finally:
        t.kill()


def stored(inst: Installed, drills: list, disk=None) -> None:
    """The drills (indices into DRILLS) run and stored in turn."""
    with drill_trainer(inst, disk) as (t, keys):
        before = len(disk["SAM.DAT"]) // 31 if disk else 0
        for done, drill in enumerate(drills, start=before + 1):
            downs, title, stages, kind, count_at = DRILLS[drill]
            # The menu bar stays on DRILLS after a drill.
            run_drill(t, keys, ["Right", "Right"] if done == before + 1 else [], downs, title, stages, kind)

            records = glob.glob(os.path.join(inst.drive_b, "*.DAT"))
            assert len(records) == 1, records
            with open(records[0], "rb") as f:
                held = f.read()
            # The last timed stage stopped within its first second: 0.001 s, so 9999.
            assert len(held) == 31 * done, held
            assert held[-31:] == RECORD.format(kind).encode(), held
            with open(os.path.join(inst.drive_b, "SAM"), "rb") as f:
                items = f.read().decode("ascii").rstrip("\x1a").strip().split(",")
            assert items[count_at] == "2", (kind, items)
        assert [held[31 * i + 8:31 * i + 9] for i in range(done)] == [b"D", b"U", b"P"][:done], held
        if disk:
            assert held[:len(disk["SAM.DAT"])] == disk["SAM.DAT"], held
        leave_with_ctrl_c(t)


def left_unstored(inst: Installed) -> None:
    """A push up drill stopped by mistake (9999 again) left unstored: Esc
    asks, N keeps the report, Esc and Y go back to the menu bar with the
    disk as it was."""
    with drill_trainer(inst, AFTER_THREE) as (t, keys):
        downs, title, stages, kind, _ = DRILLS[1]
        run_drill(t, keys, ["Right", "Right"], downs, title, stages, kind, store=False, count=2)
        keys("Escape")
        t.wait_for("DO YOU REALLY WANT TO LEAVE WITHOUT STORING?(Y/N)")
        t.type_text("N")
        t.wait_for("USE THE COMMAND KEYS SHOWN BELOW")
        keys("Escape")
        t.wait_for("DO YOU REALLY WANT TO LEAVE WITHOUT STORING?(Y/N)")
        t.type_text("Y")
        t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")
        for name, held in AFTER_THREE.items():
            with open(os.path.join(inst.drive_b, name), "rb") as f:
                assert f.read() == held, name
        leave_with_ctrl_c(t)


def ended_in_a_stage(inst: Installed) -> None:
    """Esc while a push down stage runs asks whether to end the exercise:
    N goes on with the clock where it stood, Esc and Y go back to the menu
    bar with the disk as it was."""
    with drill_trainer(inst, AFTER_THREE) as (t, keys):
        keys("Right", "Right", "Enter", "Enter")
        t.wait_for("* PUSH DOWN DRILL *")
        t.wait_for("<F3> START  <F4> STOP  <F5> PAUSE")
        keys("F3")
        t.wait_for("CLOCK    : 00 MIN  01 SEC")
        keys("Escape")
        t.wait_for("DO YOU WANT TO END THIS EXERCISE?(Y/N)")
        held = t.row(22)
        time.sleep(2)
        assert t.row(22) == held, (held, t.row(22))  # the clock stands
        t.type_text("n")
        t.wait_for("<F3> START  <F4> STOP  <F5> PAUSE")
        assert "DO YOU WANT TO END" not in t.row(2), t.row(2)
        keys("Escape")
        t.wait_for("DO YOU WANT TO END THIS EXERCISE?(Y/N)")
        t.type_text("Y")
        t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")
        assert "PUSH DOWN DRILL" not in t.capture(), t.capture()
        for name, data in AFTER_THREE.items():
            with open(os.path.join(inst.drive_b, name), "rb") as f:
                assert f.read() == data, name
        leave_with_ctrl_c(t)


if __name__ == "__main__":
    run_terminal_test("the three reading drills in tmux", {
        "push_down_up": lambda inst: stored(inst, [0, 1]),
        "power": lambda inst: stored(inst, [2], AFTER_DOWN_UP),
        "left_unstored": left_unstored,
        "ended_in_a_stage": ended_in_a_stage})
