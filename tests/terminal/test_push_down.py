#!/usr/bin/env python3
"""A new user in a real terminal runs the push down drill: six timed stages
(each stopped with F4 within its first second), the text measured, the
self-rating and the report stored with F2; drive B then holds one 31-byte
progress record of kind "D" and the push down count has gone up."""

import glob
import os
import time

from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import open_new_student

STAGES = ["A. PREVIEW", "B. RE-READ", "C. RE-READ", "D. RE-READ", "E. PREVIEW NEW MATERIAL", "F. READ"]
GOALS = ["01 MIN  00 SEC", "00 MIN  45 SEC", "00 MIN  30 SEC", "00 MIN  20 SEC", "00 MIN  30 SEC",
         "01 MIN  00 SEC"]


def check(inst: Installed) -> None:
    with inst.trainer() as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        open_new_student(t, keys, "SAM OKAFOR")
        # DRILLS > Push Down Drill.
        keys("Right", "Right", "Enter", "Enter")
        t.wait_for("* PUSH DOWN DRILL *")
        for row, (stage, goal) in enumerate(zip(STAGES, GOALS)):
            t.wait_for("<F3> START  <F4> STOP  <F5> PAUSE")
            t.wait_for("GOAL TIME: " + goal)
            assert stage in t.row(6 + 2 * row), t.row(6 + 2 * row)
            assert t.row(6 + 2 * row)[19] == "\u221a", t.row(6 + 2 * row)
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
        assert "READING NUMBER: D   1" in t.row(10), t.row(10)
        assert "SELF RATING :   100%" in t.row(21), t.row(21)
        keys("F2")
        t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")

        records = glob.glob(os.path.join(inst.drive_b, "*.DAT"))
        assert len(records) == 1, records
        with open(records[0], "rb") as f:
            record = f.read()
        # Stage F stopped within its first second: 0.001 s, so 9999.
        assert record == b"07/04/85D   1****9999****SR 100", record
        with open(os.path.join(inst.drive_b, "SAM"), "rb") as f:
            items = f.read().decode("ascii").split(",")
        assert items[8 + 19] == "2", items  # the push down count
        leave_with_ctrl_c(t)


if __name__ == "__main__":
    run_terminal_test("push down drill in tmux", check)
