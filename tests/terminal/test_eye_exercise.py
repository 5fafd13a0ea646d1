#!/usr/bin/env python3
"""A new user in a real terminal runs the eye exercise's underline form at
4000 words per minute to its end, repeats it with Enter and leaves."""

from kestrave_install import GAP_S, Installed, leave_with_ctrl_c, run_terminal_test
from new_student import open_new_student

DOT = "\u2588"


def check(inst: Installed) -> None:
    with inst.trainer() as t:
        def keys(*names):
            t.send_keys(*names, gap_s=GAP_S)

        open_new_student(t, keys, "LI WEI")
        # SKILLS > Eye Exercises.
        keys("Right", "Enter", "Down", "Down", "Down", "Enter")
        t.wait_for("CHOOSE ONE OF THE EXERCISES SHOWN BELOW?(1-3)")
        assert "1) UNDERLINE" in t.row(8), t.row(8)
        assert '2) "S" MOVEMENT' in t.row(10), t.row(10)
        t.type_text("1")
        t.wait_for("ENTER A READING SPEED FOR THE MOVING DOT?(100-4000)")
        assert t.row(5)[1] == DOT, t.row(5)  # the start marker
        t.type_text("4000")
        keys("Enter")
        t.wait_for("PRESS ANY KEY TO START THE DOT MOVING")
        assert "SPEED: 4000 Words Per Minute" in t.row(23), t.row(23)
        keys("Enter")
        t.wait_for("WATCH THE MOVING DOT!!!")
        # 1404 cells at 2.5 ms: the run ends after about 3.5 s.
        t.wait_for("<Esc> MENU  <F1> MODIFY SPEED  <Enter> CONTINUE", timeout=30)
        assert DOT not in t.capture(), t.capture()
        keys("Enter")
        t.wait_for("<Esc> MENU  <F3> FASTER  <F4> SLOWER  <F5> PAUSE")
        t.wait_for("<Esc> MENU  <F1> MODIFY SPEED  <Enter> CONTINUE", timeout=30)
        keys("Escape")
        t.wait_for("<Enter> ENTER PULL-DOWN MENU SELECTION")
        leave_with_ctrl_c(t)


if __name__ == "__main__":
    run_terminal_test("eye exercise in tmux", check)
