#!/usr/bin/env python3
"""The data disk taken away in the middle of a run, in a real terminal: a
push down drill runs to its report, the data folder goes, and F2 gives the
error screen; Enter leads back to the menu with nothing stored (the student
file as it was, no progress record), the screen and the log naming the
folder that went. With the folder back, the student runs the drill again
and stores it."""

import os
import re

from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import hand_over
from test_drills import DRILLS, run_drill

MENU = "<Enter> ENTER PULL-DOWN MENU SELECTION"
STUDENT = (b'"KIM LEE","07/04/85","00/00/00","00/00/00","00/00/00","00/00/00","00/00/00","00/00/00",'
           b"1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1\r\n\x1a")
PUSH_DOWN = DRILLS[0]


def handed_over_student(inst: Installed) -> None:
    hand_over(inst.drive_b, "KIM", STUDENT)


def check(inst: Installed) -> None:
    handed_over_student(inst)
    away = inst.drive_b + ".away"
    downs, title, stages, kind, count_at = PUSH_DOWN
    with inst.trainer() as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        t.wait_for("THE FILE IS OPEN. PRESS THE ENTER KEY TO CONTINUE.")
        keys("Enter")
        t.wait_for(MENU)
        run_drill(t, keys, ["Right", "Right"], downs, title, stages, kind, store=False)
        os.rename(inst.drive_b, away)
        keys("F2")
        t.wait_for("CORRECT THE CONDITION BELOW AND PRESS THE ENTER KEY TO CONTINUE")
        assert "THE DISK DRIVE DOOR IS NOT CLOSED OR NO DISK IS PRESENT." in t.row(12), t.capture()
        assert "( 71 , " in t.row(13), t.row(13)
        assert "FOLDER: " + inst.drive_b in t.row(15), t.capture()
        log = os.path.join(inst.home, ".local", "state", "kestrave", "kvtrain.log")
        with open(log, encoding="utf-8") as f:
            last = f.read().splitlines()[-1]
        # The time, the program, the code and place, the folder and why.
        assert re.fullmatch(r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d kvtrain: error 71 at \d+: " + re.escape(inst.drive_b) +
                            r": no disk in drive B: the folder .* cannot be opened \(No such file or directory\)",
                            last), last
        keys("Enter")
        t.wait_for(MENU)
        assert not os.path.exists(inst.drive_b), "the trainer made a new data disk by itself"
        os.rename(away, inst.drive_b)
        assert sorted(os.listdir(inst.drive_b)) == ["KIM", "KVRXD"], os.listdir(inst.drive_b)
        with open(os.path.join(inst.drive_b, "KIM"), "rb") as f:
            assert f.read() == STUDENT, "the student file changed in the failed store"

        # The disk is back: the same drill, stored this time (the error
        # screen restarts the menu bar on FUNCTIONS).
        run_drill(t, keys, ["Right", "Right"], downs, title, stages, kind)
        with open(os.path.join(inst.drive_b, "KIM.DAT"), "rb") as f:
            record = f.read()
            # Taken over from the hand-off file, the student works on the host's date.
            assert re.fullmatch(rb"\d\d-\d\d-\d\dD   1\*{4}9999\*{4}SR 100", record), record
        with open(os.path.join(inst.drive_b, "KIM"), "rb") as f:
            assert f.read().split(b",")[count_at] == b"2"
        leave_with_ctrl_c(t)


if __name__ == "__main__":
    run_terminal_test("the data disk taken away and back in tmux", check)
